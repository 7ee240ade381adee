// Nepali texts of the job detail for a listing past its end date.
const listingEnded: Record<string, string> = {
  jdListingEnded: 'यो जागिरको सूचना समाप्त भयो',
  jdListingEndedText: 'आवेदन लिन बन्द भइसकेको छ। अन्य जागिरहरू हेर्नुहोस्।',
  jdApplyClosed: 'बन्द भयो',
};

export default listingEnded;
