// Russian texts of the apply flow's outcome and questions: the sent, queued and not-sent messages and
// the question asked when a job needs a licence the profile does not show.
const applyFlow: Record<string, string> = {
  applySent: 'Отклик отправлен: {{title}}',
  applyQueued: 'Нет связи, поэтому отклик ещё не отправлен. Он уйдёт автоматически, когда связь восстановится.',
  applyNotSent: 'Не удалось отправить отклик. Он сохранён на этом устройстве.',
  applyLicenceTitle: 'В вашем профиле нет прав, нужных для этой вакансии',
  applyLicenceText: 'Для этой вакансии нужны права ниже. Если они у вас есть, добавьте их в профиль, чтобы компания их видела.',
  applyLicenceCancel: 'Не откликаться',
  applyLicenceProceed: 'Всё равно откликнуться',
};

export default applyFlow;
