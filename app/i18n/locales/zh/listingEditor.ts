// Chinese texts of the listing editor's work sites, prefecture picker, course prices and auto-service workshops.
const listingEditor: Record<string, string> = {
  adHiringScope: "工作地点",
  adScopeHeadquarters: "在总公司/总校招聘",
  adScopeBranch: "按分店/营业所招聘",
  adBranchDefaultName: "分店",
  adBranchName: "分店/营业所名称",
  adTrainLine: "线路",
  adWalkMinutes: "距车站步行（分钟）",
  adHeadcount: "招聘人数",
  adBranchPhonePrivate: "不公开电话号码",
  adBranchPhonePrivateHint: "应聘者看到的是",
  adRemoveBranch: "删除此地点",
  adAddBranch: "＋ 添加分店/营业所",
  selectPrefecture: "请选择都道府县",
  adCoursePrices: "各课程费用（含税）",
  adCourseSubsidy: "可申请教育训练补助金",
  adPriceSummary: "显示的费用",
};

export default listingEditor;
