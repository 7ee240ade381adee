// Chinese texts of the apply flow's outcome and questions: the sent, queued and not-sent messages and
// the question asked when a job needs a licence the profile does not show.
const applyFlow: Record<string, string> = {
  applySent: '申请已发送：{{title}}',
  applyQueued: '当前无法联网，申请尚未发送。网络恢复后将自动发送。',
  applyNotSent: '申请未能发送，已保存在本设备上。',
  applyLicenceTitle: '您的个人资料中没有该职位所需的驾照',
  applyLicenceText: '该职位要求以下驾照。如您持有，请添加到个人资料中，以便企业查看。',
  applyLicenceCancel: '不申请',
  applyLicenceProceed: '仍然申请',
};

export default applyFlow;
