// Vietnamese texts of the hiring steps on the applications page (interview checks, notes kept on the server, the steps after an offer, support organisations, visa drafts).
const hiring: Record<string, string> = {
  invalidInterviewDate: "Hãy chọn ngày phỏng vấn trong vòng 30 ngày kể từ hôm nay.",
  invalidInterviewSlot: "Hãy chọn giờ phỏng vấn trong các khung giờ có sẵn.",
  invalidInterviewMode: "Hãy chọn hình thức phỏng vấn.",
  invalidProposedSlot: "Trong các thời gian đề xuất có ngày giờ không hợp lệ. Hãy xóa và chọn lại.",
  tooManyProposedSlots: "Chỉ có thể đề xuất tối đa 7 khung thời gian.",
};

export default hiring;
