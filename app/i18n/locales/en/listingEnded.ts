// English texts of the job detail for a listing past its end date.
const listingEnded: Record<string, string> = {
  jdListingEnded: 'This listing has ended',
  jdListingEndedText: 'Applications are closed. Have a look at the other jobs.',
  jdApplyClosed: 'Closed',
};

export default listingEnded;
