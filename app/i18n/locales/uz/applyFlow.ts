// Uzbek texts of the apply flow's outcome and questions: the sent, queued and not-sent messages and
// the question asked when a job needs a licence the profile does not show.
const applyFlow: Record<string, string> = {
  applySent: 'Ariza yuborildi: {{title}}',
  applyQueued: 'Internet aloqasi yo\'q, shuning uchun ariza hali yuborilmadi. Aloqa tiklanishi bilan avtomatik yuboriladi.',
  applyNotSent: 'Arizani yuborib bo\'lmadi. U shu qurilmada saqlandi.',
  applyLicenceTitle: 'Profilingizda bu ish uchun kerakli haydovchilik guvohnomasi yo\'q',
  applyLicenceText: 'Bu ish uchun quyidagi guvohnomalar talab qilinadi. Agar ular sizda bo\'lsa, kompaniya ko\'rishi uchun profilingizga qo\'shing.',
  applyLicenceCancel: 'Ariza bermaslik',
  applyLicenceProceed: 'Baribir ariza berish',
};

export default applyFlow;
