// Chinese texts of the place picker and the branch (work site) form checks.
const placeForms: Record<string, string> = {
  placePickerNothingFound: "未找到匹配项",
  placePickerCustomLabel: "其他（直接输入）：",
  placePickerSearch: "搜索",
  placePickerUse: "确定",
  branchCheckMissing: "缺少分店・营业所信息",
  branchCheckName: "请输入分店・营业所名称",
  branchCheckPostalRequired: "请输入邮政编码",
  branchCheckPostalFormat: "邮政编码为7位数字（例：100-0001）",
  branchCheckPrefecture: "请选择都道府县",
  branchCheckCity: "请输入市区町村",
  branchCheckTown: "请输入町名・门牌号",
  branchCheckPhoneRequired: "请输入电话号码",
  branchCheckPhoneFormat: "电话号码格式不正确（例：03-1234-5678）",
  branchCheckWalk: "步行时间（分钟）请输入数字",
  branchCheckHeadcount: "招聘人数请输入1以上的数字",
};

export default placeForms;
