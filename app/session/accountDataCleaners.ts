// Features that keep account data of their own (map places, the assistant's history and learning data)
// register how to clear it; the session calls them when an account leaves this device.

export interface AccountDataCleaners {
  clearGuestMapPlaces?: () => void;
  clearUserMapPlaces?: (userId: string) => void;
  clearAssistantLearning?: () => void;
  /** owner is a user id, or "*" for every owner. */
  clearAssistantHistory?: (owner: string) => void;
}

const registered: AccountDataCleaners[] = [];

export function registerAccountDataCleaners(cleaners: AccountDataCleaners): () => void {
  registered.push(cleaners);
  return () => {
    const index = registered.indexOf(cleaners);
    if (index >= 0) registered.splice(index, 1);
  };
}

export function runCleaners<K extends keyof AccountDataCleaners>(name: K, ...args: Parameters<NonNullable<AccountDataCleaners[K]>>): void {
  for (const cleaners of registered) {
    const fn = cleaners[name] as ((...a: unknown[]) => void) | undefined;
    if (!fn) continue;
    try {
      fn(...args);
    } catch (err) {
      console.warn(`[auth] ${String(name)} failed:`, err);
    }
  }
}
