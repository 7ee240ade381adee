// Russian texts of the hiring steps on the applications page (interview checks, notes kept on the server, the steps after an offer, support organisations, visa drafts).
const hiring: Record<string, string> = {
  invalidInterviewDate: "Выберите дату собеседования в пределах 30 дней начиная с сегодняшнего.",
  invalidInterviewSlot: "Выберите время собеседования из предложенных интервалов.",
  invalidInterviewMode: "Выберите формат собеседования.",
  invalidProposedSlot: "Среди предложенных вариантов есть недопустимые дата или время. Удалите их и выберите заново.",
  tooManyProposedSlots: "Можно предложить не более 7 вариантов.",
  notesLoading: "Загружаем заметки с сервера…",
  notesSaving: "Сохраняем заметки…",
  notesSynced: "✓ Заметки сохранены на сервере",
  notesLoadFailed: "Не удалось загрузить заметки с сервера. Показаны заметки, сохранённые на этом устройстве.",
  notesRetryLoad: "Загрузить снова",
  notesSaveFailed: "Не удалось сохранить заметки на сервере. Они сохранены на этом устройстве.",
  notesRetrySave: "Сохранить снова",
  notesConflict: "В заметках на этом устройстве есть изменения, не сохранённые на сервере, а заметки на сервере изменены на другом устройстве. Какие оставить?",
  notesKeepDevice: "Сохранить заметки с этого устройства",
  notesUseServer: "Взять заметки с сервера",
  driverMemoOpen: "📝 Личная заметка",
};

export default hiring;
