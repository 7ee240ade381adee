// 教習所の詳細：読み込み・掲載終了・料金・住所・電話・申し込み。
export default {
  schoolLoading: "読み込み中…",
  schoolNotFound: "この教習所の掲載は終了しています。",
  schoolCustomPrice: "料金は要相談",
  schoolCourses: "コース",
  schoolAddress: "住所",
  schoolAddressMaskedNotice: "詳細な住所は面接設定時に開示されます",
  schoolStation: "最寄り駅",
  schoolPhone: "電話番号",
  schoolPhoneHidden: "面接・申込後に開示されます",
  schoolEmail: "メール",
  schoolApplyNow: "入校を申し込む",
  schoolApplied: "申込済み",
};
