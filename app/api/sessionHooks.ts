// What the request module needs from the signed-in session. The session layer sits above this one, so it
// hands these over once at start-up instead of being imported from here; until it does, every request
// goes out as a guest's.

export type RenewalResult = boolean | undefined;

export interface SessionHooks {
  /** A view-as tab may only read. */
  isReadOnly(): boolean;
  accessToken(): string | null;
  refreshToken(): string | null;
  /** Changes whenever the account changes (sign-in, sign-out, switch); an answer from an older epoch is stale. */
  epoch(): number;
  /** False for a stand-in token that must never be sent to the server. */
  isSendable(token: string): boolean;
  isExpired(token: string | null, skewMs?: number): boolean;
  /** Renews the access token when it expires within skewMs. */
  ensureFresh(skewMs: number): Promise<RenewalResult>;
  /** Renews the access token now: true renewed, false refused (the session is over), undefined unknown. */
  renew(): Promise<RenewalResult>;
  /** Ends a session the server no longer accepts and tells the user. */
  signOutExpired(): Promise<void>;
}

const guestHooks: SessionHooks = {
  isReadOnly: () => false,
  accessToken: () => null,
  refreshToken: () => null,
  epoch: () => 0,
  isSendable: () => true,
  isExpired: (token) => !token,
  ensureFresh: async () => undefined,
  renew: async () => undefined,
  signOutExpired: async () => undefined,
};

let hooks: SessionHooks = guestHooks;

export function installSessionHooks(next: SessionHooks): void {
  hooks = next;
}

export function sessionHooks(): SessionHooks {
  return hooks;
}
