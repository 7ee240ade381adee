// Japanese texts of the hiring steps on the applications page (interview checks, notes kept on the server, the steps after an offer, support organisations, visa drafts).
const hiring: Record<string, string> = {
  invalidInterviewDate: "面接日は今日から30日後までの日付を選んでください。",
  invalidInterviewSlot: "面接の時間は候補の時間帯から選んでください。",
  invalidInterviewMode: "面接方法を選んでください。",
  invalidProposedSlot: "候補日時に選べない日時が含まれています。削除して選び直してください。",
  tooManyProposedSlots: "候補日時は7件までです。",
  notesLoading: "サーバーのメモを読み込み中…",
  notesSaving: "メモを保存中…",
  notesSynced: "✓ メモはサーバーに保存されています",
  notesLoadFailed: "サーバーのメモを読み込めませんでした。この端末に保存されているメモを表示しています。",
  notesRetryLoad: "もう一度読み込む",
  notesSaveFailed: "メモをサーバーに保存できませんでした。この端末には保存されています。",
  notesRetrySave: "もう一度保存する",
  notesConflict: "この端末のメモに、サーバーへ保存されていない変更があります。サーバーのメモも別の端末で変更されています。どちらを残しますか？",
  notesKeepDevice: "この端末のメモを保存する",
  notesUseServer: "サーバーのメモを使う",
  driverMemoOpen: "📝 自分用メモ",
};

export default hiring;
