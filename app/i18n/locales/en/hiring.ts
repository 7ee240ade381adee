// English texts of the hiring steps on the applications page (interview checks, notes kept on the server, the steps after an offer, support organisations, visa drafts).
const hiring: Record<string, string> = {
  invalidInterviewDate: "Choose an interview date between today and 30 days from now.",
  invalidInterviewSlot: "Choose the interview time from the offered time slots.",
  invalidInterviewMode: "Choose how the interview takes place.",
  invalidProposedSlot: "One of the proposed times cannot be offered. Remove it and choose again.",
  tooManyProposedSlots: "You can propose up to 7 times.",
};

export default hiring;
