// Registration through the e-mail code, sign-in, renewal with rotation and reuse detection, roles,
// profile changes, impersonation, sessions, sign-out, recovery and deletion.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import {
  bearer, call, consents, createWorld, device, driverPayload, operator, readCode, registerDriver, startServer,
  uniqueEmail, verifyEmail, birthDateYearsAgo,
} from './harness.mjs';

const GRACE_SEC = 1;
let world, srv;
before(async () => { world = createWorld(); srv = await startServer(world, ['--refresh-grace', String(GRACE_SEC)]); });
after(async () => { await srv?.stop(); world?.dispose(); });

const decodeJwt = (t) => JSON.parse(Buffer.from(t.split('.')[1], 'base64url').toString());
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const login = (email, password, extra = {}) => call(srv.url, 'POST', '/api/auth/login', { email, password, ...device(), ...extra });

test('register through the real flow, sign in, read /me, renew, and a reused token ends the session', async () => {
  const email = uniqueEmail('flow');
  const sent = await call(srv.url, 'POST', '/api/auth/send-otp', { email });
  assert.equal(sent.status, 200);
  assert.equal(sent.json.expiresInSec, 600);
  assert.equal(sent.json.resendAfterSec, 60);
  assert.equal(sent.json.delayed, false);
  const code = readCode(world.outbox, email);
  const verified = await call(srv.url, 'POST', '/api/auth/verify-otp', { email, code, session_id: sent.json.session_id });
  assert.equal(verified.status, 200);
  assert.equal(verified.json.verified, true);
  // The code is single use.
  const again = await call(srv.url, 'POST', '/api/auth/verify-otp', { email, code });
  assert.equal(again.json.code, 'OTP_NOT_FOUND');

  const reg = await call(srv.url, 'POST', '/api/auth/register', driverPayload(email, verified.json.verificationToken, {
    profileData: { fullName: 'Aziz Karimov', birthDate: birthDateYearsAgo(30), isContractVerified: true, verificationStatus: 'verified', hasTenkoVideo: true, unknownField: 'x' },
  }));
  assert.equal(reg.status, 200, reg.text);
  assert.equal(reg.json.user.email, email);
  assert.equal(reg.json.user.role, 'driver');
  assert.equal(reg.json.user.profileData.unknownField, undefined);
  assert.equal(reg.json.user.profileData.isContractVerified, undefined);
  assert.equal(reg.json.user.profileData.verificationStatus, undefined);
  assert.equal(reg.json.user.profileData.hasTenkoVideo, undefined);
  // The verification token is accepted once.
  const twice = await call(srv.url, 'POST', '/api/auth/register', driverPayload(uniqueEmail('other'), verified.json.verificationToken));
  assert.equal(twice.json.code, 'EMAIL_VERIFICATION_INVALID');
  const dup = await call(srv.url, 'POST', '/api/auth/register', driverPayload(email, verified.json.verificationToken));
  assert.equal(dup.status, 409);
  assert.equal(dup.json.code, 'EMAIL_EXISTS');

  const signedIn = await login(email.toUpperCase(), 'correct horse 42');
  assert.equal(signedIn.status, 200, signedIn.text);
  const { token, accessToken, refreshToken, sessionId, refreshExpiresAt } = signedIn.json;
  assert.equal(token, accessToken);
  assert.ok(refreshToken && sessionId && refreshExpiresAt);
  const claims = decodeJwt(token);
  assert.ok(Number.isInteger(claims.exp));
  assert.ok(claims.exp - Date.now() / 1000 > 15 * 60, 'access lifetime well above the 5-minute renewal skew');

  const me = await call(srv.url, 'GET', '/api/auth/me', undefined, bearer(token));
  assert.equal(me.status, 200);
  assert.equal(me.json.user.email, email);
  assert.equal(me.json.user.passwordHash, undefined);

  const renewed = await call(srv.url, 'POST', '/api/auth/refresh', { refreshToken, ...device() });
  assert.equal(renewed.status, 200, renewed.text);
  assert.notEqual(renewed.json.refreshToken, refreshToken);
  assert.equal(renewed.json.sessionId, sessionId);
  const second = await call(srv.url, 'POST', '/api/auth/refresh', { refreshToken: renewed.json.refreshToken, ...device() });
  assert.equal(second.status, 200);

  await sleep(GRACE_SEC * 1000 + 200);
  const reused = await call(srv.url, 'POST', '/api/auth/refresh', { refreshToken, ...device() });
  assert.equal(reused.status, 401);
  assert.equal(reused.json.code, 'REFRESH_REUSED');
  // The whole chain is gone: the newest refresh token and the access token die with it.
  const newest = await call(srv.url, 'POST', '/api/auth/refresh', { refreshToken: second.json.refreshToken, ...device() });
  assert.equal(newest.status, 401);
  assert.equal(newest.json.code, 'REFRESH_REUSED');
  const meAfter = await call(srv.url, 'GET', '/api/auth/me', undefined, bearer(second.json.token));
  assert.equal(meAfter.status, 401);
  const other = await login(email, 'correct horse 42');
  const sessions = await call(srv.url, 'GET', '/api/auth/sessions', undefined, bearer(other.json.token));
  assert.ok(!sessions.json.sessions.some((s) => s.id === sessionId));
});

test('ten concurrent renewals with one token: exactly one rotation, no 5xx, and the session lives on', async () => {
  const { email, password } = await registerDriver(srv, world);
  const signedIn = await login(email, password);
  const answers = await Promise.all(Array.from({ length: 10 }, () =>
    call(srv.url, 'POST', '/api/auth/refresh', { refreshToken: signedIn.json.refreshToken, ...device() })));
  const ok = answers.filter((a) => a.status === 200);
  assert.equal(ok.length, 1, JSON.stringify(answers.map((a) => [a.status, a.json?.code])));
  for (const a of answers) assert.ok(a.status < 500, `status ${a.status}`);
  for (const a of answers.filter((x) => x.status !== 200)) assert.equal(a.json.code, 'REFRESH_IN_PROGRESS');
  const next = await call(srv.url, 'POST', '/api/auth/refresh', { refreshToken: ok[0].json.refreshToken, ...device() });
  assert.equal(next.status, 200);
});

test('several accounts on one device keep their own sessions; logout and revocation end only their own', async () => {
  const a = await registerDriver(srv, world);
  const b = await registerDriver(srv, world);
  const sa = await login(a.email, a.password);
  const sb = await login(b.email, b.password);
  const ra = await call(srv.url, 'POST', '/api/auth/refresh', { refreshToken: sa.json.refreshToken, ...device() });
  assert.equal(ra.status, 200);
  // Logout authenticates by the refresh token alone, whatever bearer comes with it.
  const out = await call(srv.url, 'POST', '/api/auth/logout', { refreshToken: ra.json.refreshToken }, bearer(sb.json.token));
  assert.equal(out.status, 200);
  assert.equal((await call(srv.url, 'POST', '/api/auth/logout', { refreshToken: ra.json.refreshToken })).status, 200);
  const deadA = await call(srv.url, 'POST', '/api/auth/refresh', { refreshToken: ra.json.refreshToken });
  assert.equal(deadA.status, 401);
  assert.equal(deadA.json.code, 'REFRESH_REVOKED');
  const liveB = await call(srv.url, 'POST', '/api/auth/refresh', { refreshToken: sb.json.refreshToken, ...device() });
  assert.equal(liveB.status, 200);

  // Device metadata is recorded on the session; another device's session can be revoked from this one.
  const laptop = await login(b.email, b.password, { ...device(2), deviceName: 'Windows PC (Zelvo Desktop)', platform: 'windows' });
  const list = await call(srv.url, 'GET', '/api/auth/sessions', undefined, bearer(liveB.json.token));
  const mine = list.json.sessions.find((s) => s.id === liveB.json.sessionId);
  const theirs = list.json.sessions.find((s) => s.id === laptop.json.sessionId);
  assert.equal(mine.current, true);
  assert.equal(theirs.current, false);
  assert.equal(theirs.deviceName, 'Windows PC (Zelvo Desktop)');
  assert.equal(theirs.platform, 'windows');
  assert.equal(theirs.appVersion, '1.1.1');
  const del = await call(srv.url, 'DELETE', `/api/auth/sessions/${laptop.json.sessionId}`, undefined, bearer(liveB.json.token));
  assert.equal(del.status, 200);
  const revoked = await call(srv.url, 'POST', '/api/auth/refresh', { refreshToken: laptop.json.refreshToken });
  assert.equal(revoked.json.code, 'SESSION_REVOKED');
  // Another user's session id is not found, not revoked.
  assert.equal((await call(srv.url, 'DELETE', `/api/auth/sessions/${liveB.json.sessionId}`, undefined, bearer(sa.json.token))).status, 401);
});

test('unknown, malformed and placeholder tokens are refused', async () => {
  for (const t of ['loc-display-stamp', 'local-token-123', 'audit-abc', 'x.y.z', 'eyJhbGciOiJub25lIn0.eyJzdWIiOiJ4IiwiZXhwIjo5OTk5OTk5OTk5fQ.']) {
    const me = await call(srv.url, 'GET', '/api/auth/me', undefined, bearer(t));
    assert.equal(me.status, 401, t);
  }
  assert.equal((await call(srv.url, 'GET', '/api/auth/me')).status, 401);
  const unknown = await call(srv.url, 'POST', '/api/auth/refresh', { refreshToken: 'zr_not-a-real-token' });
  assert.equal(unknown.status, 401);
  assert.equal(unknown.json.code, 'INVALID_REFRESH_TOKEN');
  const wrong = await login('nobody@example.com', 'whatever-123');
  assert.equal(wrong.status, 401);
  assert.equal(wrong.json.code, 'INVALID_CREDENTIALS');
});

test('signing in with the wrong role answers ROLE_MISMATCH with the actual role and company type', async () => {
  const company = uniqueEmail('logistics');
  operator(world, 'create-account', ['--email', company, '--password', 'company-pass-1', '--role', 'company', '--company-type', 'logistics']);
  const cases = [
    { role: 'driver', actualRole: 'company', actualCompanyType: 'logistics' },
    { role: 'company', companyType: 'driving_school', actualRole: 'company', actualCompanyType: 'logistics' },
    { role: 'school', actualRole: 'company', actualCompanyType: 'logistics' },
  ];
  for (const c of cases) {
    const res = await login(company, 'company-pass-1', { role: c.role, companyType: c.companyType });
    assert.equal(res.status, 403, JSON.stringify(c));
    assert.equal(res.json.code, 'ROLE_MISMATCH');
    assert.equal(res.json.actualRole, c.actualRole);
    assert.equal(res.json.actualCompanyType, c.actualCompanyType);
  }
  assert.equal((await login(company, 'company-pass-1', { role: 'company', companyType: 'logistics' })).status, 200);
  const driver = await registerDriver(srv, world);
  const asCompany = await login(driver.email, driver.password, { role: 'company', companyType: 'logistics' });
  assert.equal(asCompany.json.code, 'ROLE_MISMATCH');
  assert.equal(asCompany.json.actualRole, 'driver');
  assert.equal(asCompany.json.actualCompanyType, null);
});

test('wrong codes count down attemptsLeft then lock; a quick resend answers 429 with Retry-After', async () => {
  const email = uniqueEmail('otp');
  const sent = await call(srv.url, 'POST', '/api/auth/send-otp', { email });
  const code = readCode(world.outbox, email);
  const wrong = String((Number(code) + 1) % 1000000).padStart(6, '0');
  const lefts = [];
  for (let i = 0; i < 4; i++) {
    const r = await call(srv.url, 'POST', '/api/auth/verify-otp', { email, code: wrong, session_id: sent.json.session_id });
    assert.equal(r.status, 400);
    assert.equal(r.json.code, 'OTP_INVALID');
    lefts.push(r.json.attemptsLeft);
  }
  assert.deepEqual(lefts, [4, 3, 2, 1]);
  const fifth = await call(srv.url, 'POST', '/api/auth/verify-otp', { email, code: wrong });
  assert.equal(fifth.json.code, 'OTP_LOCKED');
  const right = await call(srv.url, 'POST', '/api/auth/verify-otp', { email, code });
  assert.equal(right.json.code, 'OTP_LOCKED', 'a locked code stays locked even when right');

  const resend = await call(srv.url, 'POST', '/api/auth/send-otp', { email });
  assert.equal(resend.status, 429);
  assert.equal(resend.json.code, 'OTP_COOLDOWN');
  assert.ok(resend.json.retryAfterSec > 0 && resend.json.retryAfterSec <= 60);
  assert.equal(resend.headers.get('retry-after'), String(resend.json.retryAfterSec));

  for (const bad of ['12345', '1234567', 'abcdef', '']) {
    const r = await call(srv.url, 'POST', '/api/auth/verify-otp', { email, code: bad });
    assert.equal(r.json.code, 'OTP_FORMAT', bad);
  }
  // Full-width digits are the same code after normalisation.
  const other = uniqueEmail('fullwidth');
  await call(srv.url, 'POST', '/api/auth/send-otp', { email: other });
  const c2 = readCode(world.outbox, other);
  const wide = [...c2].map((d) => String.fromCharCode(0xff10 + Number(d))).join('');
  assert.equal((await call(srv.url, 'POST', '/api/auth/verify-otp', { email: other, code: wide })).status, 200);
});

test('registration enforces the sign-up rules', async () => {
  const token = async (email) => verifyEmail(srv, world, email);
  const corp = '7000012050002';
  const companyBody = (email, t, extra = {}) => ({
    ...device(), email, password: 'company-pass-1', role: 'company', companyType: 'logistics', fullName: '山田運輸株式会社', phone: '0312345678',
    profileData: { companyName: '山田運輸株式会社', corporateNumber: corp, companyAddress: '東京都千代田区1-1', companyPhone: '0312345678', isContractVerified: true }, consents, verificationToken: t, ...extra,
  });
  const agencyBody = (email, t, agencyProfile) => ({
    ...device(), email, password: 'agency-pass-1', role: 'agency', fullName: 'Sakura Support', consents, verificationToken: t,
    profileData: { corporateNumber: corp }, agencyProfile: { agencyName: 'Sakura Support', verifiedByAdmin: true, ...agencyProfile },
  });
  const cases = [
    ['driver aged 15', (e, t) => driverPayload(e, t, { profileData: { birthDate: birthDateYearsAgo(16, 1) } }), 'INVALID_BIRTH_DATE'],
    ['driver aged 101', (e, t) => driverPayload(e, t, { profileData: { birthDate: birthDateYearsAgo(101) } }), 'INVALID_BIRTH_DATE'],
    ['terms not accepted', (e, t) => driverPayload(e, t, { consents: { ...consents, terms: false } }), 'CONSENT_REQUIRED'],
    ['short password', (e, t) => driverPayload(e, t, { password: 'short' }), 'WEAK_PASSWORD'],
    ['guest role', (e, t) => driverPayload(e, t, { role: 'guest' }), 'INVALID_ROLE'],
    ['bad check digit', (e, t) => companyBody(e, t, { profileData: { corporateNumber: '8000012050002' } }), 'CORPORATE_NUMBER_INVALID'],
    ['bad permit', (e, t) => agencyBody(e, t, { agencySubTypes: ['placement'], mhlwPermitNumber: '13-ユ-12345', mhlwPermitValidUntil: '2028-03-31' }), 'PERMIT_NUMBER_INVALID'],
    ['bad RSO number', (e, t) => agencyBody(e, t, { agencySubTypes: ['rso'], isaRsoNumber: '19-登-123456', supportedLanguages: ['uz'] }), 'RSO_NUMBER_INVALID'],
    ['no verification token', (e) => driverPayload(e, ''), 'EMAIL_NOT_VERIFIED'],
    ['token of another address', (e, t) => driverPayload(`x${e}`, t), 'EMAIL_VERIFICATION_INVALID'],
  ];
  for (const [name, build, code] of cases) {
    const email = uniqueEmail('rules');
    const t = await token(email);
    const res = await call(srv.url, 'POST', '/api/auth/register', build(email, t));
    assert.equal(res.json?.code, code, `${name}: ${res.status} ${res.text}`);
    assert.ok(res.status >= 400 && res.status < 500, name);
  }
  // Driver aged exactly 16 today is accepted.
  const sixteen = uniqueEmail('sixteen');
  const ok16 = await call(srv.url, 'POST', '/api/auth/register', driverPayload(sixteen, await token(sixteen), { profileData: { birthDate: birthDateYearsAgo(16) } }));
  assert.equal(ok16.status, 200, ok16.text);

  // A company: verification flags are never taken from the client.
  const ce = uniqueEmail('company');
  const company = await call(srv.url, 'POST', '/api/auth/register', companyBody(ce, await token(ce)));
  assert.equal(company.status, 200, company.text);
  assert.equal(company.json.user.profileData.isContractVerified, false);
  assert.equal(company.json.user.verification.status, 'none');

  // An agency with a full-width permit number and dash look-alikes is normalised and never self-verified.
  const ae = uniqueEmail('agency');
  const agency = await call(srv.url, 'POST', '/api/auth/register', agencyBody(ae, await token(ae), {
    agencySubTypes: ['placement', 'rso'], mhlwPermitNumber: '１３－ﾕ－１２３４５６', mhlwPermitValidUntil: '2028-03-31', isaRsoNumber: '19登ー654321', supportedLanguages: ['uz', 'vi'],
  }));
  assert.equal(agency.status, 200, agency.text);
  assert.equal(agency.json.user.agencyProfile.verifiedByAdmin, false);
  assert.equal(agency.json.user.agencyProfile.mhlwPermitNumber, '13-ユ-123456');
  assert.equal(agency.json.user.agencyProfile.isaRsoNumber, '19登-654321');
});

test('PATCH /me applies whitelisted changes only; a new corporate number sends verification back to pending', async () => {
  const email = uniqueEmail('patch');
  operator(world, 'create-account', ['--email', email, '--password', 'company-pass-1', '--role', 'company']);
  let s = await login(email, 'company-pass-1');
  await call(srv.url, 'PATCH', '/api/auth/me', { profileData: { corporateNumber: '7000012050002', companyAddress: '大阪府大阪市北区1-1', companyPhone: '0611112222' } }, bearer(s.json.token));
  operator(world, 'verify', ['--email', email]);
  const patch = await call(srv.url, 'PATCH', '/api/auth/me', {
    role: 'agency', email: 'hijack@example.com', id: 'usr_x', verificationStatus: 'verified', isContractVerified: true,
    verification: { status: 'verified' }, agencyProfile: { verifiedByAdmin: true },
    profileData: { verificationStatus: 'verified', companyDesc: '冷凍輸送が得意です', role: 'agency' }, savedItems: ['job_1'], agentSupportOptIn: true,
  }, bearer(s.json.token));
  assert.equal(patch.status, 200, patch.text);
  const u = patch.json.user;
  assert.equal(u.role, 'company');
  assert.equal(u.email, email);
  assert.equal(u.verification.status, 'verified');
  assert.equal(u.profileData.companyDesc, '冷凍輸送が得意です');
  assert.deepEqual(u.profileData.savedItems, ['job_1']);
  assert.equal(u.profileData.agentSupportOptIn, true);
  assert.equal(u.profileData.role, undefined);

  const bad = await call(srv.url, 'PATCH', '/api/auth/me', { profileData: { corporateNumber: '1234567890123' } }, bearer(s.json.token));
  assert.equal(bad.json.code, 'CORPORATE_NUMBER_INVALID');
  const changed = await call(srv.url, 'PATCH', '/api/auth/me', { profileData: { corporateNumber: '1010401063627' } }, bearer(s.json.token));
  assert.equal(changed.status, 200, changed.text);
  assert.equal(changed.json.user.verification.status, 'pending');
  assert.equal(changed.json.user.profileData.isContractVerified, false);

  const big = await call(srv.url, 'PATCH', '/api/auth/me', { avatar: `data:image/png;base64,${'A'.repeat(120001)}` }, bearer(s.json.token));
  assert.equal(big.status, 413);
  const script = await call(srv.url, 'PATCH', '/api/auth/me', { avatar: 'javascript:alert(1)' }, bearer(s.json.token));
  assert.equal(script.json.user.avatar, '');
});

test('an impersonation token can read but every write is refused and audited', async () => {
  const d = await registerDriver(srv, world);
  const token = operator(world, 'impersonate', ['--email', d.email]).trim();
  assert.equal(decodeJwt(token).scope, 'impersonate');
  const me = await call(srv.url, 'GET', '/api/auth/me', undefined, bearer(token));
  assert.equal(me.status, 200);
  assert.equal(me.json.user.email, d.email);
  for (const [method, p] of [['PATCH', '/api/auth/me'], ['POST', '/api/auth/me/delete-request'], ['DELETE', '/api/auth/sessions/x'], ['POST', '/api/jobs']]) {
    const r = await call(srv.url, method, p, { fullName: 'Changed' }, bearer(token));
    assert.equal(r.status, 403, `${method} ${p}`);
    assert.equal(r.json.code, 'IMPERSONATION_READ_ONLY');
  }
  const after = await call(srv.url, 'GET', '/api/auth/me', undefined, bearer(token));
  assert.equal(after.json.user.fullName, d.user.fullName);
});

test('company verification requests, licence submission and the deletion grace', async () => {
  const email = uniqueEmail('verify');
  operator(world, 'create-account', ['--email', email, '--password', 'company-pass-1', '--role', 'company']);
  const s = await login(email, 'company-pass-1');
  const auth = bearer(s.json.token);
  const notEligible = await call(srv.url, 'POST', '/api/auth/me/verification', {}, auth);
  assert.equal(notEligible.status, 422);
  assert.equal(notEligible.json.code, 'NOT_ELIGIBLE');
  assert.ok(notEligible.json.missing.includes('corporateNumber'));
  await call(srv.url, 'PATCH', '/api/auth/me', { profileData: { corporateNumber: '7000012050002', companyAddress: '東京都', companyPhone: '0300000000' } }, auth);
  const requested = await call(srv.url, 'POST', '/api/auth/me/verification', {}, auth);
  assert.equal(requested.status, 200);
  assert.equal(requested.json.verification.status, 'pending');
  assert.equal((await call(srv.url, 'POST', '/api/auth/me/verification', {}, auth)).json.code, 'ALREADY_PENDING');
  operator(world, 'verify', ['--email', email, '--reject']);
  const cooldown = await call(srv.url, 'POST', '/api/auth/me/verification', {}, auth);
  assert.equal(cooldown.json.code, 'COOLDOWN');
  assert.ok(cooldown.json.retryAt);

  const d = await registerDriver(srv, world);
  const dauth = bearer((await login(d.email, d.password)).json.token);
  assert.equal((await call(srv.url, 'GET', '/api/auth/me/verification', undefined, dauth)).status, 404);
  assert.equal((await call(srv.url, 'GET', '/api/auth/me/license', undefined, dauth)).status, 404);
  const jpeg = Buffer.from([0xff, 0xd8, 0xff, 0xe0, 1, 2, 3, 4]).toString('base64');
  const lic = await call(srv.url, 'POST', '/api/auth/me/license', { type: '中型', expiresAt: '2029-05-01', image: `data:image/jpeg;base64,${jpeg}` }, dauth);
  assert.equal(lic.status, 200, lic.text);
  assert.equal(lic.json.license.status, 'pending');
  assert.equal((await call(srv.url, 'GET', '/api/auth/me/license', undefined, dauth)).json.license.expiresAt, '2029-05-01');
  const huge = await call(srv.url, 'POST', '/api/auth/me/license', { type: '中型', expiresAt: '2029-05-01', image: `data:image/jpeg;base64,${'A'.repeat(3 * 1024 * 1024)}` }, dauth);
  assert.equal(huge.status, 413);

  const del = await call(srv.url, 'POST', '/api/auth/me/delete-request', { reason: 'found_job' }, dauth);
  assert.equal(del.status, 200);
  const days = (Date.parse(del.json.user.deletion.deleteAt) - Date.now()) / 86400000;
  assert.ok(days > 29.9 && days <= 30, String(days));
  assert.equal((await call(srv.url, 'POST', '/api/auth/me/delete-request', { reason: 'spite' }, dauth)).status, 400);
  // Sign-in still works during the grace, so the user can cancel.
  const back = await login(d.email, d.password);
  assert.equal(back.status, 200);
  assert.ok(back.json.user.deletion);
  const cancel = await call(srv.url, 'POST', '/api/auth/me/delete-request/cancel', {}, bearer(back.json.token));
  assert.equal(cancel.status, 200);
  assert.equal(cancel.json.user.deletion, undefined);
});

test('password reset with the e-mail code signs out every session and takes the new password', async () => {
  const d = { email: uniqueEmail('reset'), password: 'first password 1' };
  operator(world, 'create-account', ['--email', d.email, '--password', d.password]);
  const old = await login(d.email, d.password);
  const resetToken = await verifyEmail(srv, world, d.email);
  const short = await call(srv.url, 'POST', '/api/auth/reset-password', { email: d.email, resetToken, newPassword: 'short' });
  assert.equal(short.json.code, 'WEAK_PASSWORD');
  const ok = await call(srv.url, 'POST', '/api/auth/reset-password', { email: d.email, resetToken, newPassword: 'a brand new secret' });
  assert.equal(ok.status, 200);
  assert.equal(ok.json.success, true);
  assert.equal((await call(srv.url, 'POST', '/api/auth/reset-password', { email: d.email, resetToken, newPassword: 'another secret 1' })).json.code, 'OTP_EXPIRED');
  assert.equal((await call(srv.url, 'POST', '/api/auth/refresh', { refreshToken: old.json.refreshToken })).json.code, 'SESSION_REVOKED');
  assert.equal((await login(d.email, d.password)).status, 401);
  assert.equal((await login(d.email, 'a brand new secret')).status, 200);
});

test('notify-company mails only addresses tied to accounts here, never an arbitrary one', async () => {
  const d = await registerDriver(srv, world);
  const auth = bearer((await login(d.email, d.password)).json.token);
  const company = uniqueEmail('hiring');
  operator(world, 'create-account', ['--email', company, '--password', 'company-pass-1', '--role', 'company']);
  // An application's company is found from the listing the caller applied to (applications.test.mjs);
  // an address in the body is never used, even one that belongs to a company here.
  const toCompany = await call(srv.url, 'POST', '/api/auth/notify-company', { type: 'new_application', companyEmail: company, applicantName: 'Aziz', jobTitle: '大型ドライバー' }, auth);
  assert.equal(toCompany.status, 200);
  assert.equal(toCompany.json.sent, false);
  const stranger = await call(srv.url, 'POST', '/api/auth/notify-company', { type: 'new_application', companyEmail: 'victim@example.org', applicantName: 'Aziz', jobTitle: 'x' }, auth);
  assert.equal(stranger.status, 200);
  assert.equal(stranger.json.sent, false);
  const asDriver = await call(srv.url, 'POST', '/api/auth/notify-company', { type: 'application_status_update', applicantEmail: company, status: 'hired', jobTitle: 'x' }, auth);
  assert.equal(asDriver.json.sent, false);
  assert.equal((await call(srv.url, 'POST', '/api/auth/notify-company', { type: 'new_application', companyEmail: company })).status, 401);
});

test('check-email answers exists and is rate limited', async () => {
  const d = await registerDriver(srv, world);
  assert.equal((await call(srv.url, 'POST', '/api/auth/check-email', { email: d.email })).json.exists, true);
  assert.equal((await call(srv.url, 'POST', '/api/auth/check-email', { email: uniqueEmail('none') })).json.exists, false);
  let limited;
  for (let i = 0; i < 40 && !limited; i++) {
    const r = await call(srv.url, 'POST', '/api/auth/check-email', { email: d.email });
    if (r.status === 429) limited = r;
  }
  assert.ok(limited, 'rate limit reached');
  assert.equal(limited.json.code, 'RATE_LIMITED');
  assert.ok(Number(limited.headers.get('retry-after')) > 0);
});
