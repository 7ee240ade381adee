// English texts of the apply flow's outcome and questions: the sent, queued and not-sent messages and
// the question asked when a job needs a licence the profile does not show.
const applyFlow: Record<string, string> = {
  applySent: 'Application sent: {{title}}',
  applyQueued: 'No connection, so it has not been sent yet. It will be sent automatically once you are back online.',
  applyNotSent: 'The application could not be sent. It is saved on this device.',
  applyLicenceTitle: 'Your profile does not show a licence this job needs',
  applyLicenceText: 'This job asks for the licences below. If you have them, add them to your profile so the company can see them.',
  applyLicenceCancel: 'Do not apply',
  applyLicenceProceed: 'Apply anyway',
};

export default applyFlow;
