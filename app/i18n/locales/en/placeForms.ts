// English texts of the place picker and the branch (work site) form checks.
const placeForms: Record<string, string> = {
  placePickerNothingFound: "No matching items",
  placePickerCustomLabel: "Other (type it in):",
  placePickerSearch: "Search",
  placePickerUse: "Use",
  branchCheckMissing: "Branch details are missing",
  branchCheckName: "Enter the branch name",
  branchCheckPostalRequired: "Enter the postal code",
  branchCheckPostalFormat: "Enter a 7-digit postal code (e.g. 100-0001)",
  branchCheckPrefecture: "Choose the prefecture",
  branchCheckCity: "Enter the city",
  branchCheckTown: "Enter the street address",
  branchCheckPhoneRequired: "Enter the phone number",
  branchCheckPhoneFormat: "The phone number is not valid (e.g. 03-1234-5678)",
  branchCheckWalk: "Enter the walking time in minutes as a number",
  branchCheckHeadcount: "Enter a number of openings of 1 or more",
};

export default placeForms;
