// English texts of the listing editor's work sites, prefecture picker, course prices and auto-service workshops.
const listingEditor: Record<string, string> = {
  adHiringScope: "Work site",
  adScopeHeadquarters: "At the head office",
  adScopeBranch: "At one or more branches",
  adBranchDefaultName: "Branch ",
  adBranchName: "Branch name",
  adTrainLine: "Train line",
  adWalkMinutes: "Walk from the station (min)",
  adHeadcount: "Openings",
  adBranchPhonePrivate: "Keep the phone number private",
  adBranchPhonePrivateHint: "Applicants see instead",
  adRemoveBranch: "Remove this branch",
  adAddBranch: "+ Add a branch",
  selectPrefecture: "Choose a prefecture",
  adCoursePrices: "Price per course (tax included)",
  adCourseSubsidy: "Eligible for the training benefit",
  adPriceSummary: "Price shown",
};

export default listingEditor;
