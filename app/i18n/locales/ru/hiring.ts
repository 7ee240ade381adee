// Russian texts of the hiring steps on the applications page (interview checks, notes kept on the server, the steps after an offer, support organisations, visa drafts).
const hiring: Record<string, string> = {
  invalidInterviewDate: "Выберите дату собеседования в пределах 30 дней начиная с сегодняшнего.",
  invalidInterviewSlot: "Выберите время собеседования из предложенных интервалов.",
  invalidInterviewMode: "Выберите формат собеседования.",
  invalidProposedSlot: "Среди предложенных вариантов есть недопустимые дата или время. Удалите их и выберите заново.",
  tooManyProposedSlots: "Можно предложить не более 7 вариантов.",
};

export default hiring;
