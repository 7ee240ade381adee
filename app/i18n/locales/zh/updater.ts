// 更新相关界面：强制更新对话框、更新提示横幅和“已更新”提示。
export default {
  updateRequiredTitle: '需要更新',
  updateRequiredBody: '请将Zelvo更新到最新版本（v{{version}}），以便继续安全地使用通话和职位申请功能。',
  updateNow: '立即更新',
  restartToApply: '重启以完成更新',
  updateDownloadingButton: '正在下载（{{progress}}%）',
  appUpdateTitle: '应用更新',
  updateDownloadingBanner: '正在后台下载更新v{{version}}……{{progress}}%',
  updateReadyBanner: '更新v{{version}}已下载并通过验证，可以启动',
  updateAvailableBanner: '新版本v{{version}}现已推出',
  updateFailedBanner: '无法安装更新：{{message}}',
  updateRestartButton: '重启',
  updateButton: '更新',
  dismissUpdateBanner: '关闭更新提示',
  updatedNotice: '已更新到最新版本（v{{version}}）。',
};
