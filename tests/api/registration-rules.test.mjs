// The server judges a registration with the same engine function the sign-up form runs: every form the
// app refuses is refused by the server for the same reason when a client sends it anyway, and a refusal
// leaves the e-mail verification unused.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { birthDateYearsAgo, call, consents, createWorld, device, startServer, uniqueEmail, verifyEmail } from './harness.mjs';
import { loadEngine } from '../wasm/engine.mjs';

let world, srv, engine;
before(async () => {
  world = createWorld();
  srv = await startServer(world);
  engine = await loadEngine();
});
after(async () => { await srv?.stop(); world?.dispose(); });

const validForms = {
  driver: {
    consentTerms: true, password: 'correct horse 42', fullName: 'Aziz Karimov', phone: '09012345678',
    birthDate: birthDateYearsAgo(30), residenceCountry: 'JP', driverZipCode: '', address: '東京都江東区豊洲1-2-3',
  },
  agency: {
    consentTerms: true, password: 'agency-pass-1', companyName: 'Sakura Support', phone: '0312345678',
    corporateNumber: '7000012050002', agencySubTypes: ['placement', 'rso'], mhlwPermitNumber: '13-ユ-123456',
    mhlwPermitValidUntil: '2028-03-31', isaRsoNumber: '19登-654321', supportedLanguages: ['uz'],
  },
};

// Where the app puts each form field in the request it sends (a client that skipped the form's check
// sends the same shape).
function requestOf(role, form, email, verificationToken) {
  const base = { ...device(), email, password: form.password, role, phone: form.phone, consents: { ...consents, terms: form.consentTerms, privacy: form.consentTerms }, verificationToken };
  if (role === 'driver') {
    const profileData = { fullName: form.fullName, birthDate: form.birthDate, residenceCountry: form.residenceCountry, address: form.address };
    if (form.driverZipCode) profileData.postalCode = form.driverZipCode;
    return { ...base, fullName: form.fullName, profileData };
  }
  const agencyProfile = {
    corpNumber: form.corporateNumber, agencyName: form.companyName, agencySubTypes: form.agencySubTypes,
    mhlwPermitNumber: form.mhlwPermitNumber, mhlwPermitValidUntil: form.mhlwPermitValidUntil,
    isaRsoNumber: form.isaRsoNumber, supportedLanguages: form.supportedLanguages,
  };
  return { ...base, fullName: form.companyName, agencyProfile, profileData: { companyName: form.companyName, corporateNumber: form.corporateNumber } };
}

function appVerdict(role, form) {
  const [answer] = engine.call([{ fn: 'registrationProblem', args: [form, role, true, Date.now()] }]);
  assert.equal(answer.ok, true, answer.error);
  return answer.value;
}

test('a registration the sign-up form refuses is refused by the server for the same reason', async () => {
  const cases = [
    // role, change to a valid form, the engine's problem, the server's code
    ['driver', { phone: '  ' }, 'phoneRequired', 'PHONE_REQUIRED'],
    ['driver', { fullName: '\u3000' }, 'nameRequired', 'NAME_REQUIRED'],
    ['driver', { address: '', driverZipCode: '12345' }, 'addressRequired', 'ADDRESS_REQUIRED'],
    ['driver', { password: 'あ'.repeat(129) }, 'passwordTooLong', 'WEAK_PASSWORD'],
    ['agency', { companyName: ' ' }, 'agencyNameRequired', 'AGENCY_NAME_REQUIRED'],
    ['agency', { mhlwPermitValidUntil: '2028-02-30' }, 'permitExpiryRequired', 'PERMIT_EXPIRY_INVALID'],
    ['agency', { supportedLanguages: [' '] }, 'supportedLanguagesRequired', 'SUPPORTED_LANGUAGES_REQUIRED'],
  ];
  for (const [role, change, problem, code] of cases) {
    const label = `${role} ${JSON.stringify(change)}`;
    const form = { ...validForms[role], ...change };
    assert.equal(appVerdict(role, form), problem, `the app refuses ${label}`);

    const email = uniqueEmail('rule');
    const token = await verifyEmail(srv, world, email);
    const refused = await call(srv.url, 'POST', '/api/auth/register', requestOf(role, form, email, token));
    assert.equal(refused.status, 400, `${label}: ${refused.text}`);
    assert.equal(refused.json.code, code, label);
    assert.equal(refused.json.problem, problem, label);

    // Nothing was stored and the verification still serves the corrected form.
    assert.equal((await call(srv.url, 'POST', '/api/auth/check-email', { email })).json.exists, false, label);
    const fixed = await call(srv.url, 'POST', '/api/auth/register', requestOf(role, validForms[role], email, token));
    assert.equal(fixed.status, 200, `${label} corrected: ${fixed.text}`);
  }
});

test('forms the sign-up form lets through are accepted by the server', async () => {
  const cases = [
    ['driver', { residenceCountry: 'UZ', address: '', driverZipCode: '' }],
    ['driver', { address: '', driverZipCode: '1000001' }],
    ['agency', { agencySubTypes: ['rso'], mhlwPermitNumber: '', mhlwPermitValidUntil: '' }],
  ];
  for (const [role, change] of cases) {
    const form = { ...validForms[role], ...change };
    assert.equal(appVerdict(role, form), null, JSON.stringify(change));
    const email = uniqueEmail('pass');
    const res = await call(srv.url, 'POST', '/api/auth/register', requestOf(role, form, email, await verifyEmail(srv, world, email)));
    assert.equal(res.status, 200, `${role} ${JSON.stringify(change)}: ${res.text}`);
  }
});
