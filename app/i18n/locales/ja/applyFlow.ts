// Japanese texts of the apply flow's outcome and questions: the sent, queued and not-sent messages and
// the question asked when a job needs a licence the profile does not show.
const applyFlow: Record<string, string> = {
  applySent: '応募を送信しました：{{title}}',
  applyQueued: '通信できないため、まだ送信されていません。接続が戻ると自動で送信します。',
  applyNotSent: '応募を送信できませんでした。この端末に保存しています。',
  applyLicenceTitle: 'この求人に必要な免許がプロフィールにありません',
  applyLicenceText: 'この求人は次の免許を求めています。お持ちの場合は、プロフィールに追加すると企業に伝わります。',
  applyLicenceCancel: '応募をやめる',
  applyLicenceProceed: 'このまま応募する',
};

export default applyFlow;
