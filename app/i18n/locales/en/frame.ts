// English texts of the window's frame: crash screen, call companion, tab bar, titles, request banners.
const frame: Record<string, string> = {
  crashTitle: "Unexpected Error",
  crashSubtitle: "Zelvo Guardian isolated this crash",
  crashMessage: "Your account is safe. Reload the app or auto-repair local drafts to continue immediately.",
  crashReload: "Reload App",
  crashRepair: "Auto-Repair Drafts & Recover",
  crashDetails: "Developer Details",
  callCompanionFallbackTitle: "Zelvo Meet Live Session",
  callCompanionMinimized: "Your call is minimised and still running.",
  callCompanionReturnButton: "🎥 Meeting in progress — Return to full screen",
  callCompanionGuestButton: "Browse Jobs & Driving Schools (Guest Mode)",
  navService: "Service",
  documentTitleHome: "Zelvo — Driver jobs and learning in Japan",
  langSelectTagline: "ゼルボ — Your Path in Japan",
  incidentDuplicateEmail: "This email is already registered. Email input has been unlocked, or you can switch directly to Sign In.",
  incidentRoleMismatch: "Selected role (Driver vs Company) does not match this account. Please switch role to sign in.",
  incidentRateLimited: "Too many requests in a short period. Please wait a moment and try again.",
  incidentPayloadTooLarge: "Uploaded image or payload is too large. Please try a smaller file.",
  incidentNetworkUnreachable: "Could not reach the server (not a password error). Please check your network connection.",
  incidentServerBusy: "Server is temporarily busy (HTTP {{status}}). Your entered data has been preserved.",
};

export default frame;
