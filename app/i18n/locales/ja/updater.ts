// アップデート関連の画面：強制アップデートのダイアログ、アップデートのお知らせ、更新完了のお知らせ。
export default {
  updateRequiredTitle: '重要なアップデートが必要です',
  updateRequiredBody: '通話や求人への応募を安全にご利用いただくため、Zelvoを最新バージョン（v{{version}}）にアップデートしてください。',
  updateNow: '今すぐアップデート',
  restartToApply: '再起動して適用',
  updateDownloadingButton: 'ダウンロード中（{{progress}}%）',
  appUpdateTitle: 'アプリのアップデート',
  updateDownloadingBanner: 'アップデート v{{version}} をバックグラウンドでダウンロード中… {{progress}}%',
  updateReadyBanner: 'アップデート v{{version}} のダウンロードと検証が完了しました — 起動の準備ができています',
  updateAvailableBanner: '新しいバージョン v{{version}} が利用できます',
  updateFailedBanner: 'アップデートをインストールできませんでした：{{message}}',
  updateRestartButton: '再起動',
  updateButton: 'アップデート',
  dismissUpdateBanner: 'アップデートのお知らせを閉じる',
  updatedNotice: '最新バージョン（v{{version}}）にアップデートしました。',
};
