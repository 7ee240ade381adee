// Vietnamese texts of the window's frame: crash screen, call companion, tab bar, titles, request banners.
const frame: Record<string, string> = {
  crashTitle: "Đã xảy ra lỗi không mong muốn",
  crashSubtitle: "Zelvo Guardian đã cô lập sự cố này",
  crashMessage: "Tài khoản của bạn vẫn an toàn. Hãy tải lại ứng dụng hoặc tự động sửa bản nháp trên máy để tiếp tục ngay.",
  crashReload: "Tải lại ứng dụng",
  crashRepair: "Tự sửa bản nháp và khôi phục",
  crashDetails: "Chi tiết kỹ thuật",
  callCompanionFallbackTitle: "Phiên Zelvo Meet trực tiếp",
  callCompanionMinimized: "Cuộc gọi đang được thu nhỏ và vẫn tiếp tục.",
  callCompanionReturnButton: "🎥 Đang họp — Quay lại toàn màn hình",
  callCompanionGuestButton: "Xem việc làm và trường lái (chế độ khách)",
  navService: "Dịch vụ",
  documentTitleHome: "Zelvo — Việc làm và học tập cho tài xế tại Nhật",
  langSelectTagline: "ゼルボ — Con đường của bạn tại Nhật Bản",
  incidentDuplicateEmail: "Email này đã được đăng ký. Ô nhập email đã được mở khóa, hoặc bạn có thể chuyển thẳng sang Đăng nhập.",
  incidentRoleMismatch: "Vai trò đã chọn (Tài xế hay Công ty) không khớp với tài khoản này. Vui lòng đổi vai trò để đăng nhập.",
  incidentRateLimited: "Có quá nhiều yêu cầu trong thời gian ngắn. Vui lòng đợi một lát rồi thử lại.",
  incidentPayloadTooLarge: "Hình ảnh hoặc dữ liệu tải lên quá lớn. Vui lòng thử tệp nhỏ hơn.",
  incidentNetworkUnreachable: "Không thể kết nối tới máy chủ (không phải lỗi mật khẩu). Vui lòng kiểm tra kết nối mạng.",
  incidentServerBusy: "Máy chủ đang tạm thời quá tải (HTTP {{status}}). Dữ liệu bạn đã nhập vẫn được giữ nguyên.",
};

export default frame;
