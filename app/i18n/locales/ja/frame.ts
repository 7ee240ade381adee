// Japanese texts of the window's frame: crash screen, call companion, tab bar, titles, request banners.
const frame: Record<string, string> = {
  crashTitle: "予期せぬエラーが発生しました",
  crashSubtitle: "おっと！一時的な問題が発生しました",
  crashMessage: "ご迷惑をおかけして申し訳ありません。アプリを再読み込みするか、一時データを自動修復して続行してください。",
  crashReload: "再読み込み",
  crashRepair: "一時データを自動修復して復帰",
  crashDetails: "技術的詳細",
  callCompanionFallbackTitle: "Zelvo Meet ライブセッション",
  callCompanionMinimized: "通話は最小化されていますが、続いています。",
  callCompanionReturnButton: "🎥 会議中 — 全画面に戻る",
  callCompanionGuestButton: "求人・教習所を見る（ゲストモード）",
  navService: "サービス",
  documentTitleHome: "Zelvo — 日本で働くドライバーの求人と学び",
  langSelectTagline: "ゼルボ — 日本でのキャリアと暮らしの道しるべ",
  incidentDuplicateEmail: "このメールアドレスは既に登録されています。メール編集のロックを解除しました。ログイン画面へ1タップで移動できます。",
  incidentRoleMismatch: "選択したロール（ドライバー／企業）が登録アカウントの種別と異なります。ロールを切り替えてログインしてください。",
  incidentRateLimited: "短時間にリクエストが集中しました。少し待ってから再度お試しください。",
  incidentPayloadTooLarge: "添付画像またはデータのサイズが大きすぎます。小さい画像でお試しください。",
  incidentNetworkUnreachable: "サーバーへの通信に失敗しました（パスワード誤りではありません）。回線またはローカル接続を確認してください。",
  incidentServerBusy: "サーバーが一時的に混雑しています（HTTP {{status}}）。入力内容は保持されています。",
};

export default frame;
