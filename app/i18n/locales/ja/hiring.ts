// Japanese texts of the hiring steps on the applications page (interview checks, notes kept on the server, the steps after an offer, support organisations, visa drafts).
const hiring: Record<string, string> = {
  invalidInterviewDate: "面接日は今日から30日後までの日付を選んでください。",
  invalidInterviewSlot: "面接の時間は候補の時間帯から選んでください。",
  invalidInterviewMode: "面接方法を選んでください。",
  invalidProposedSlot: "候補日時に選べない日時が含まれています。削除して選び直してください。",
  tooManyProposedSlots: "候補日時は7件までです。",
};

export default hiring;
