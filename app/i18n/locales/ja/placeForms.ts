// Japanese texts of the place picker and the branch (work site) form checks.
const placeForms: Record<string, string> = {
  placePickerNothingFound: "該当する項目が見つかりません",
  placePickerCustomLabel: "その他 (直接入力):",
  placePickerSearch: "検索",
  placePickerUse: "決定",
  branchCheckMissing: "支店・営業所の情報がありません",
  branchCheckName: "支店・営業所名を入力してください",
  branchCheckPostalRequired: "郵便番号を入力してください",
  branchCheckPostalFormat: "郵便番号は7桁（例：100-0001）で入力してください",
  branchCheckPrefecture: "都道府県を選択してください",
  branchCheckCity: "市区町村を入力してください",
  branchCheckTown: "町名・番地を入力してください",
  branchCheckPhoneRequired: "電話番号を入力してください",
  branchCheckPhoneFormat: "電話番号の形式が正しくありません（例：03-1234-5678）",
  branchCheckWalk: "徒歩（分）は数字で入力してください",
  branchCheckHeadcount: "募集人数は1以上の数字で入力してください",
};

export default placeForms;
