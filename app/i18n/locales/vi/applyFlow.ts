// Vietnamese texts of the apply flow's outcome and questions: the sent, queued and not-sent messages and
// the question asked when a job needs a licence the profile does not show.
const applyFlow: Record<string, string> = {
  applySent: 'Đã gửi đơn ứng tuyển: {{title}}',
  applyQueued: 'Không có kết nối nên đơn chưa được gửi. Đơn sẽ tự động được gửi khi có mạng trở lại.',
  applyNotSent: 'Không thể gửi đơn ứng tuyển. Đơn đã được lưu trên thiết bị này.',
  applyLicenceTitle: 'Hồ sơ của bạn chưa có bằng lái mà công việc này yêu cầu',
  applyLicenceText: 'Công việc này yêu cầu các bằng lái dưới đây. Nếu bạn có, hãy thêm vào hồ sơ để công ty có thể thấy.',
  applyLicenceCancel: 'Không ứng tuyển',
  applyLicenceProceed: 'Vẫn ứng tuyển',
};

export default applyFlow;
