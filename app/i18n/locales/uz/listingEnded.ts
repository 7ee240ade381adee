// Uzbek texts of the job detail for a listing past its end date.
const listingEnded: Record<string, string> = {
  jdListingEnded: "Bu e'lon muddati tugagan",
  jdListingEndedText: "Arizalar qabul qilinmaydi. Boshqa ish o'rinlarini ko'ring.",
  jdApplyClosed: 'Qabul yopilgan',
};

export default listingEnded;
