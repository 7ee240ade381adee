// Chinese texts of the job detail for a listing past its end date.
const listingEnded: Record<string, string> = {
  jdListingEnded: '该职位已结束招聘',
  jdListingEndedText: '已停止接受申请，请查看其他职位。',
  jdApplyClosed: '已截止',
};

export default listingEnded;
