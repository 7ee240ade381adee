// Russian texts of the job detail for a listing past its end date.
const listingEnded: Record<string, string> = {
  jdListingEnded: 'Срок этого объявления истёк',
  jdListingEndedText: 'Приём откликов закрыт. Посмотрите другие вакансии.',
  jdApplyClosed: 'Приём закрыт',
};

export default listingEnded;
