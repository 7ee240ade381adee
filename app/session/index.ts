// Public face of the session: what other parts of the application import.
import './boot';

export * from './tokens';
export * from './savedAccounts';
export * from './authSync';
export * from './pendingSignup';
export {
  getOrCreateDeviceId,
  getDeviceHeaders,
  getDeviceMetadata,
  detectHumanDeviceName,
  getStoredSessionId,
  setStoredSessionId,
} from '../api/device';
export { decodeJwtExpMs, isTokenExpired, needsProactiveRefresh } from './jwt';
export * from './types';
export { AuthProvider, useAuth, type AuthContextValue } from './AuthProvider';
export { AuthError } from './authError';
export { loginUser, registerUser } from './signIn';
export { fetchCurrentUser, getMe } from './currentUser';
export { refreshAccessToken, ensureFreshAccessToken, isTokenExpiringSoon, REFRESH_LOCK_NAME } from './refresh';
export { switchToSavedAccount } from './switchAccount';
export { logoutUser, signOutKeepSaved, revokeAndForgetSavedAccount } from './logout';
export { purgeActiveAccountClientState, clearFeedFilterSessionState, FEED_FILTER_SESSION_KEYS } from './purge';
export { SESSION_EXPIRED_EVENT, SESSION_EXPIRED_NOTICE_KEY } from './events';
export { readUserDraft, writeUserDraft, removeUserDraft, clearAnonymousDrafts } from './drafts';
export { PROFILE_FIELDS, pickProfileFields } from './profileFields';
export { getLocalUserId } from './localUserId';
export { isImpersonating, isEndedImpersonationTab, endImpersonation, getImpersonationExpiryMs } from './impersonation';
export { isDevPlaceholderToken } from './jwt';
export {
  updateCurrentUser,
  requestCompanyVerification,
  getVerification,
  requestVerification,
  getLicense,
  submitLicense,
  requestAccountDeletion,
  cancelAccountDeletion,
  deletionDaysLeft,
  listActiveSessions,
  revokeActiveSession,
  checkEmailExists,
  isDevPreviewSession,
  applySessionAnswer,
} from './account';
export { sendEmailOtp, verifyEmailOtp, resetPassword } from './otp';
export { isBiometricSupported, setAccountBiometricLock, verifyAccountBiometricUnlock } from './biometric';
export { registerAccountDataCleaners } from './accountDataCleaners';
