// Экраны обновления: обязательное обновление, баннер обновления и уведомление «обновлено».
export default {
  updateRequiredTitle: 'Требуется обновление',
  updateRequiredBody: 'Обновите Zelvo до последней версии (v{{version}}), чтобы и дальше безопасно пользоваться звонками и откликами на вакансии.',
  updateNow: 'Обновить сейчас',
  restartToApply: 'Перезапустить и применить',
  updateDownloadingButton: 'Загрузка ({{progress}}%)',
  appUpdateTitle: 'Обновление приложения',
  updateDownloadingBanner: 'Обновление v{{version}} загружается в фоне… {{progress}}%',
  updateReadyBanner: 'Обновление v{{version}} загружено и проверено — всё готово к запуску',
  updateAvailableBanner: 'Доступна новая версия v{{version}}',
  updateFailedBanner: 'Не удалось установить обновление: {{message}}',
  updateRestartButton: 'Перезапустить',
  updateButton: 'Обновить',
  dismissUpdateBanner: 'Закрыть уведомление об обновлении',
  updatedNotice: 'Приложение обновлено до последней версии (v{{version}}).',
};
