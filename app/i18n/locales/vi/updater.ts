// Màn hình cập nhật: hộp thoại bắt buộc cập nhật, thanh thông báo cập nhật và thông báo "đã cập nhật".
export default {
  updateRequiredTitle: 'Cần cập nhật',
  updateRequiredBody: 'Vui lòng cập nhật Zelvo lên phiên bản mới nhất (v{{version}}) để tiếp tục sử dụng cuộc gọi và ứng tuyển việc làm một cách an toàn.',
  updateNow: 'Cập nhật ngay',
  restartToApply: 'Khởi động lại để áp dụng',
  updateDownloadingButton: 'Đang tải xuống ({{progress}}%)',
  appUpdateTitle: 'Cập nhật ứng dụng',
  updateDownloadingBanner: 'Đang tải bản cập nhật v{{version}} trong nền... {{progress}}%',
  updateReadyBanner: 'Bản cập nhật v{{version}} đã được tải xuống và xác minh — sẵn sàng khởi chạy',
  updateAvailableBanner: 'Đã có phiên bản mới v{{version}}',
  updateFailedBanner: 'Không thể cài đặt bản cập nhật: {{message}}',
  updateRestartButton: 'Khởi động lại',
  updateButton: 'Cập nhật',
  dismissUpdateBanner: 'Đóng thông báo cập nhật',
  updatedNotice: 'Đã cập nhật lên phiên bản mới nhất (v{{version}}).',
};
