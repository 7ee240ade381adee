// Japanese texts of the listing editor's work sites, prefecture picker, course prices and auto-service workshops.
const listingEditor: Record<string, string> = {
  adHiringScope: "勤務地・募集拠点",
  adScopeHeadquarters: "本社・本校で募集",
  adScopeBranch: "支店・営業所ごとに募集",
  adBranchDefaultName: "支店",
  adBranchName: "支店・営業所名",
  adTrainLine: "路線",
  adWalkMinutes: "駅から徒歩（分）",
  adHeadcount: "募集人数",
  adBranchPhonePrivate: "電話番号を公開しない",
  adBranchPhonePrivateHint: "応募者には次のように表示されます",
  adRemoveBranch: "この拠点を削除",
  adAddBranch: "＋ 支店・営業所を追加",
  selectPrefecture: "都道府県を選択",
  adCoursePrices: "コースごとの料金（税込）",
  adCourseSubsidy: "教育訓練給付金の対象",
  adPriceSummary: "料金の表示",
};

export default listingEditor;
