// Chinese texts of the window's frame: crash screen, call companion, tab bar, titles, request banners.
const frame: Record<string, string> = {
  crashTitle: "发生了意外错误",
  crashSubtitle: "Zelvo Guardian 已隔离此次崩溃",
  crashMessage: "您的账户是安全的。请重新加载应用，或自动修复本地草稿以立即继续。",
  crashReload: "重新加载",
  crashRepair: "自动修复草稿并恢复",
  crashDetails: "技术详情",
  callCompanionFallbackTitle: "Zelvo Meet 实时会议",
  callCompanionMinimized: "通话已最小化，仍在进行中。",
  callCompanionReturnButton: "🎥 会议进行中 — 返回全屏",
  callCompanionGuestButton: "浏览职位和驾校（访客模式）",
  navService: "服务",
  documentTitleHome: "Zelvo — 在日司机的工作与学习",
  langSelectTagline: "ゼルボ — 您在日本的职业与生活指南",
  incidentDuplicateEmail: "该邮箱已注册。邮箱输入框已解锁，您也可以直接切换到登录。",
  incidentRoleMismatch: "所选角色（司机／企业）与该账户类型不符。请切换角色后登录。",
  incidentRateLimited: "短时间内请求过多。请稍候再试。",
  incidentPayloadTooLarge: "上传的图片或数据过大。请尝试较小的文件。",
  incidentNetworkUnreachable: "无法连接服务器（并非密码错误）。请检查网络连接。",
  incidentServerBusy: "服务器暂时繁忙（HTTP {{status}}）。您输入的内容已保留。",
};

export default frame;
