// Страница автошколы: загрузка, снятое объявление, цена, адрес, телефон, запись.
export default {
  schoolLoading: "Загрузка…",
  schoolNotFound: "Эта автошкола больше не размещена.",
  schoolCustomPrice: "Цена по договорённости",
  schoolCourses: "Курсы",
  schoolAddress: "Адрес",
  schoolAddressMaskedNotice: "Точный адрес сообщат, когда будет назначено собеседование",
  schoolStation: "Ближайшая станция",
  schoolPhone: "Телефон",
  schoolPhoneHidden: "Сообщается после собеседования или заявки",
  schoolEmail: "Эл. почта",
  schoolApplyNow: "Записаться",
  schoolApplied: "Заявка отправлена",
};
