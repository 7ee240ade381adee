// Chinese texts of the hiring steps on the applications page (interview checks, notes kept on the server, the steps after an offer, support organisations, visa drafts).
const hiring: Record<string, string> = {
  invalidInterviewDate: "请选择从今天起30天内的面试日期。",
  invalidInterviewSlot: "请从提供的时间段中选择面试时间。",
  invalidInterviewMode: "请选择面试方式。",
  invalidProposedSlot: "候选时间中含有无法选择的日期或时间，请删除后重新选择。",
  tooManyProposedSlots: "候选时间最多7个。",
  notesLoading: "正在读取服务器上的备注…",
  notesSaving: "正在保存备注…",
  notesSynced: "✓ 备注已保存到服务器",
  notesLoadFailed: "无法读取服务器上的备注。当前显示的是保存在本设备上的备注。",
  notesRetryLoad: "重新读取",
  notesSaveFailed: "备注未能保存到服务器，已保存在本设备上。",
  notesRetrySave: "重新保存",
  notesConflict: "本设备上的备注有尚未保存到服务器的修改，而服务器上的备注也已在其他设备上被修改。要保留哪一份？",
  notesKeepDevice: "保存本设备上的备注",
  notesUseServer: "使用服务器上的备注",
  driverMemoOpen: "📝 个人备忘",
};

export default hiring;
