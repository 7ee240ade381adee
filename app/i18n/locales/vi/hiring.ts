// Vietnamese texts of the hiring steps on the applications page (interview checks, notes kept on the server, the steps after an offer, support organisations, visa drafts).
const hiring: Record<string, string> = {
  invalidInterviewDate: "Hãy chọn ngày phỏng vấn trong vòng 30 ngày kể từ hôm nay.",
  invalidInterviewSlot: "Hãy chọn giờ phỏng vấn trong các khung giờ có sẵn.",
  invalidInterviewMode: "Hãy chọn hình thức phỏng vấn.",
  invalidProposedSlot: "Trong các thời gian đề xuất có ngày giờ không hợp lệ. Hãy xóa và chọn lại.",
  tooManyProposedSlots: "Chỉ có thể đề xuất tối đa 7 khung thời gian.",
  notesLoading: "Đang tải ghi chú từ máy chủ…",
  notesSaving: "Đang lưu ghi chú…",
  notesSynced: "✓ Ghi chú đã được lưu trên máy chủ",
  notesLoadFailed: "Không tải được ghi chú từ máy chủ. Đang hiển thị ghi chú lưu trên thiết bị này.",
  notesRetryLoad: "Tải lại",
  notesSaveFailed: "Không lưu được ghi chú lên máy chủ. Ghi chú vẫn được giữ trên thiết bị này.",
  notesRetrySave: "Lưu lại",
  notesConflict: "Ghi chú trên thiết bị này có thay đổi chưa lưu lên máy chủ, còn ghi chú trên máy chủ đã được sửa trên thiết bị khác. Bạn muốn giữ bản nào?",
  notesKeepDevice: "Lưu ghi chú trên thiết bị này",
  notesUseServer: "Dùng ghi chú trên máy chủ",
  driverMemoOpen: "📝 Ghi chú riêng",
};

export default hiring;
