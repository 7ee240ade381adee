// Russian texts of the window's frame: crash screen, call companion, tab bar, titles, request banners.
const frame: Record<string, string> = {
  crashTitle: "Непредвиденная ошибка",
  crashSubtitle: "Zelvo Guardian изолировал этот сбой",
  crashMessage: "Ваш аккаунт в безопасности. Перезагрузите приложение или восстановите локальные черновики, чтобы сразу продолжить.",
  crashReload: "Перезагрузить",
  crashRepair: "Восстановить черновики и продолжить",
  crashDetails: "Технические подробности",
  callCompanionFallbackTitle: "Сеанс Zelvo Meet",
  callCompanionMinimized: "Звонок свёрнут, но продолжается.",
  callCompanionReturnButton: "🎥 Идёт встреча — вернуться на весь экран",
  callCompanionGuestButton: "Смотреть вакансии и автошколы (гостевой режим)",
  navService: "Сервис",
  documentTitleHome: "Zelvo — работа и обучение для водителей в Японии",
  langSelectTagline: "ゼルボ — Ваш путь в Японии",
  incidentDuplicateEmail: "Этот адрес электронной почты уже зарегистрирован. Поле e-mail снова можно изменить, или вы можете сразу перейти ко входу.",
  incidentRoleMismatch: "Выбранная роль (водитель или компания) не совпадает с типом этого аккаунта. Смените роль, чтобы войти.",
  incidentRateLimited: "Слишком много запросов за короткое время. Подождите немного и попробуйте снова.",
  incidentPayloadTooLarge: "Загруженное изображение или данные слишком велики. Попробуйте файл поменьше.",
  incidentNetworkUnreachable: "Не удалось связаться с сервером (это не ошибка пароля). Проверьте подключение к сети.",
  incidentServerBusy: "Сервер временно перегружен (HTTP {{status}}). Введённые данные сохранены.",
};

export default frame;
