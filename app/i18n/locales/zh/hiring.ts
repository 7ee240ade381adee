// Chinese texts of the hiring steps on the applications page (interview checks, notes kept on the server, the steps after an offer, support organisations, visa drafts).
const hiring: Record<string, string> = {
  invalidInterviewDate: "请选择从今天起30天内的面试日期。",
  invalidInterviewSlot: "请从提供的时间段中选择面试时间。",
  invalidInterviewMode: "请选择面试方式。",
  invalidProposedSlot: "候选时间中含有无法选择的日期或时间，请删除后重新选择。",
  tooManyProposedSlots: "候选时间最多7个。",
};

export default hiring;
