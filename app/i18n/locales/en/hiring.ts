// English texts of the hiring steps on the applications page (interview checks, notes kept on the server, the steps after an offer, support organisations, visa drafts).
const hiring: Record<string, string> = {
  invalidInterviewDate: "Choose an interview date between today and 30 days from now.",
  invalidInterviewSlot: "Choose the interview time from the offered time slots.",
  invalidInterviewMode: "Choose how the interview takes place.",
  invalidProposedSlot: "One of the proposed times cannot be offered. Remove it and choose again.",
  tooManyProposedSlots: "You can propose up to 7 times.",
  notesLoading: "Loading the notes saved on the server…",
  notesSaving: "Saving the notes…",
  notesSynced: "✓ The notes are saved on the server",
  notesLoadFailed: "The notes on the server could not be loaded. The notes saved on this device are shown.",
  notesRetryLoad: "Load again",
  notesSaveFailed: "The notes could not be saved on the server. They are kept on this device.",
  notesRetrySave: "Save again",
  notesConflict: "The notes on this device have changes the server has not stored, and the notes on the server were changed on another device. Which do you want to keep?",
  notesKeepDevice: "Save the notes from this device",
  notesUseServer: "Use the notes from the server",
  driverMemoOpen: "📝 My private memo",
};

export default hiring;
