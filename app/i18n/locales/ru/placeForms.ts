// Russian texts of the place picker and the branch (work site) form checks.
const placeForms: Record<string, string> = {
  placePickerNothingFound: "Ничего не найдено",
  placePickerCustomLabel: "Другое (ввести вручную):",
  placePickerSearch: "Поиск",
  placePickerUse: "Выбрать",
  branchCheckMissing: "Нет данных о филиале",
  branchCheckName: "Введите название филиала",
  branchCheckPostalRequired: "Введите почтовый индекс",
  branchCheckPostalFormat: "Индекс — 7 цифр (например, 100-0001)",
  branchCheckPrefecture: "Выберите префектуру",
  branchCheckCity: "Введите город или район",
  branchCheckTown: "Введите улицу и номер дома",
  branchCheckPhoneRequired: "Введите номер телефона",
  branchCheckPhoneFormat: "Неверный формат номера (например, 03-1234-5678)",
  branchCheckWalk: "Укажите время пешком числом (в минутах)",
  branchCheckHeadcount: "Число мест — число от 1",
};

export default placeForms;
