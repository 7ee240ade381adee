// Russian texts of the listing editor's work sites, prefecture picker, course prices and auto-service workshops.
const listingEditor: Record<string, string> = {
  adHiringScope: "Место работы",
  adScopeHeadquarters: "В головном офисе",
  adScopeBranch: "В филиалах",
  adBranchDefaultName: "Филиал ",
  adBranchName: "Название филиала",
  adTrainLine: "Линия",
  adWalkMinutes: "Пешком от станции (мин)",
  adHeadcount: "Число вакансий",
  adBranchPhonePrivate: "Не показывать номер телефона",
  adBranchPhonePrivateHint: "Кандидаты увидят вместо него",
  adRemoveBranch: "Удалить этот филиал",
  adAddBranch: "+ Добавить филиал",
  selectPrefecture: "Выберите префектуру",
  adCoursePrices: "Цена каждого курса (с налогом)",
  adCourseSubsidy: "Подходит для учебной субсидии",
  adPriceSummary: "Отображаемая цена",
};

export default listingEditor;
