// Failures of session calls, with the server's code and the details the sign-in screens show.
export class AuthError extends Error {
  status?: number;
  code?: string;
  until?: string;
  reason?: string;
  actualRole?: string;
  actualCompanyType?: string;
  data?: Record<string, unknown>;
  constructor(message: string, fields: Partial<Omit<AuthError, 'name' | 'message'>> = {}) {
    super(message);
    this.name = 'AuthError';
    Object.assign(this, fields);
  }
}
