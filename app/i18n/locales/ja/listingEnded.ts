// 掲載期限を過ぎた求人の詳細画面に出す日本語テキスト。
const listingEnded: Record<string, string> = {
  jdListingEnded: 'この求人の掲載は終了しました',
  jdListingEndedText: '応募の受付は終了しています。ほかの求人をご覧ください。',
  jdApplyClosed: '受付終了',
};

export default listingEnded;
