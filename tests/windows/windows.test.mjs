// The Windows edition under Wine, in one private prefix for the whole run: the unit tests built as Windows
// executables, a silent install (files, version record, shortcuts, uninstall entry), the updater's Windows
// install path against a newer signed setup served by the local update feed, and zelvo.exe on a system
// without the WebView2 runtime. The web view itself cannot run here (Wine has no WebView2 runtime).
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { spawn, execFileSync } from 'node:child_process';
import { cpSync, existsSync, mkdirSync, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir, userInfo } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

const repo = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
const nativeBuild = process.env.ZELVO_BUILD_DIR ?? join(repo, 'build');
const winBuild = process.env.ZELVO_WINDOWS_BUILD_DIR ?? join(nativeBuild, 'windows');
const bin = join(winBuild, 'bin');
const version = readFileSync(join(repo, 'CMakeLists.txt'), 'utf8').match(/project\(zelvo VERSION ([0-9.]+)/)[1];
const setup = join(bin, `zelvo-${version}-setup.exe`);
const devKey = join(nativeBuild, 'updater-dev-key');

const work = mkdtempSync(join(tmpdir(), 'zelvo-wine-'));
const prefix = join(work, 'prefix');
const home = join(work, 'home');
const env = {
  ...process.env,
  WINEPREFIX: prefix,
  WINEARCH: 'win64',
  WINEDEBUG: '-all',
  // No Mono or Gecko installers in a fresh prefix; no desktop integration outside it.
  WINEDLLOVERRIDES: 'mscoree,mshtml,winemenubuilder.exe=d',
  HOME: home,
  ZELVO_TEST_NO_DIALOGS: '1',
};
const user = userInfo().username;
const local = join(prefix, 'drive_c', 'users', user, 'AppData', 'Local');
const installDir = join(local, 'Programs', 'Zelvo');
const startMenu = join(prefix, 'drive_c', 'users', user, 'AppData', 'Roaming', 'Microsoft', 'Windows', 'Start Menu', 'Programs');
const uninstallKey = 'HKCU\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Zelvo';

function run(program, args = [], { timeout = 300_000 } = {}) {
  return new Promise((ok) => {
    const child = spawn('wine', [program, ...args], { env, stdio: ['ignore', 'pipe', 'pipe'] });
    let stdout = '';
    let stderr = '';
    child.stdout.on('data', (d) => (stdout += d));
    child.stderr.on('data', (d) => (stderr += d));
    const timer = setTimeout(() => child.kill('SIGKILL'), timeout);
    child.on('exit', (code) => {
      clearTimeout(timer);
      ok({ code, stdout, stderr });
    });
  });
}

// Waits for a state of the prefix that another program brings about (an uninstaller copied to a temporary
// file, an installer started by the updater): polled, never slept on.
async function eventually(check, what, timeout = 180_000) {
  const start = Date.now();
  while (!check()) {
    if (Date.now() - start > timeout) throw new Error(`timed out waiting for ${what}`);
    await new Promise((r) => setTimeout(r, 500));
  }
}

function registryValue(key, name) {
  const result = spawnSyncText('wine', ['reg', 'query', key, '/v', name]);
  const line = result.split(/\r?\n/).find((l) => l.trim().startsWith(name));
  return line ? line.trim().split(/\s+/).slice(2).join(' ') : null;
}

function spawnSyncText(program, args) {
  try {
    return execFileSync(program, args, { env, encoding: 'utf8', stdio: ['ignore', 'pipe', 'ignore'] });
  } catch (e) {
    return e.stdout ?? '';
  }
}

// Resource counts by type, from icoutils' wrestool: 3 icon images, 14 icon groups, 16 version records.
function resourceTypes(exe) {
  const counts = {};
  for (const line of execFileSync('wrestool', ['-l', exe], { encoding: 'utf8' }).split('\n')) {
    const m = line.match(/\[type=([a-z_]+)/) ?? line.match(/--type=(\d+)/);
    if (m) counts[m[1]] = (counts[m[1]] ?? 0) + 1;
  }
  return counts;
}

function versionStrings(exe) {
  const raw = execFileSync('wrestool', ['-x', '--raw', '--type=16', exe]);
  return raw.toString('utf16le').replace(/\0+/g, '\u0001');
}

before(() => {
  mkdirSync(home, { recursive: true });
  // A prefix made once per build directory and copied for each run: wineboot takes long, a copy does not.
  const template = join(winBuild, 'wine-prefix-template');
  if (!existsSync(join(template, 'system.reg'))) {
    rmSync(template, { recursive: true, force: true });
    execFileSync('wineboot', ['-i'], { env: { ...env, WINEPREFIX: template }, stdio: 'ignore' });
    execFileSync('wineserver', ['-w'], { env: { ...env, WINEPREFIX: template } });
  }
  cpSync(template, prefix, { recursive: true, verbatimSymlinks: true });
});

after(() => {
  try {
    execFileSync('wineserver', ['-k'], { env, stdio: 'ignore' });
  } catch {}
  rmSync(work, { recursive: true, force: true });
});

for (const unit of ['zelvo_host_tests', 'zelvo_updater_core_tests', 'zelvo_windows_tests']) {
  test(`${unit}.exe passes under Wine`, async () => {
    const r = await run(join(bin, `${unit}.exe`));
    assert.equal(r.code, 0, r.stdout.split('\n').filter((l) => /FAILED|Failure|error/.test(l)).join('\n') || r.stderr);
    assert.match(r.stdout, /\[  PASSED  \]/);
  });
}

test('zelvo.exe carries the icon group and the version record', () => {
  const exe = join(bin, 'zelvo.exe');
  const types = resourceTypes(exe);
  assert.equal(types.group_icon, 1, JSON.stringify(types));
  assert.equal(types.icon, 7, 'one image per size: 16, 24, 32, 48, 64, 128, 256');
  assert.equal(types.version, 1);
  const strings = versionStrings(exe);
  for (const [name, value] of [['ProductName', 'Zelvo'], ['FileDescription', 'Zelvo'], ['FileVersion', version],
    ['ProductVersion', version], ['CompanyName', 'net']])
    assert.ok(strings.includes(`${name}\u0001${value}\u0001`), `${name} ${value}`);
  const manifest = execFileSync('wrestool', ['-x', '--raw', '--type=24', exe], { encoding: 'utf8' });
  assert.match(manifest, /Microsoft\.Windows\.Common-Controls" version="6\.0\.0\.0"/);
  assert.match(manifest, /PerMonitorV2/);
  assert.match(manifest, /<activeCodePage[^>]*>UTF-8</);
});

test('zelvo.exe without a WebView2 runtime takes the missing-runtime path', async () => {
  const r = await run(join(bin, 'zelvo.exe'));
  assert.equal(r.code, 3, r.stderr);
  assert.match(r.stderr, /Could not find the WebView2 Runtime\./);
  assert.match(r.stderr, /download it from https:\/\/developer\.microsoft\.com\/en-us\/microsoft-edge\/webview2\//);
  assert.match(r.stderr, /You may have it installed on another user account, but it is not available for this one\./);
});

test('silent install: files, shortcuts, uninstall entry; the uninstaller keeps user data unless asked', async () => {
  const r = await run(setup, ['/S']);
  assert.equal(r.code, 0, r.stderr);
  assert.deepEqual(readFileSync(join(installDir, 'zelvo.exe')), readFileSync(join(bin, 'zelvo.exe')));
  assert.ok(existsSync(join(installDir, 'uninstall.exe')));
  assert.ok(existsSync(join(startMenu, 'Zelvo.lnk')), 'Start-menu shortcut');
  assert.equal(registryValue(uninstallKey, 'DisplayVersion'), version);
  assert.match(registryValue(uninstallKey, 'UninstallString') ?? '', /uninstall\.exe/);

  // Data the web view keeps; a plain uninstall leaves it, /PURGE removes it.
  const data = join(local, 'jp.zelvo.app.desktop', 'EBWebView');
  mkdirSync(data, { recursive: true });
  assert.equal((await run(join(installDir, 'uninstall.exe'), ['/S'])).code, 0);
  await eventually(() => !existsSync(join(installDir, 'zelvo.exe')) && registryValue(uninstallKey, 'DisplayVersion') === null,
    'the uninstaller to finish');
  assert.ok(!existsSync(join(startMenu, 'Zelvo.lnk')));
  assert.ok(existsSync(data), 'user data survives an uninstall');

  assert.equal((await run(setup, ['/S'])).code, 0);
  assert.equal((await run(join(installDir, 'uninstall.exe'), ['/S', '/PURGE'])).code, 0);
  await eventually(() => !existsSync(join(local, 'jp.zelvo.app.desktop')), 'asked to, the uninstaller removes the data');
});

test('the updater installs a newer signed setup from the update feed', { skip: !existsSync(join(devKey, 'zelvo-dev.key')) && 'the build uses a release signing key' }, async () => {
  assert.equal((await run(setup, ['/S'])).code, 0);
  assert.equal(registryValue(uninstallKey, 'DisplayVersion'), version);

  // A newer release: the same installer script built as 1.4.0, signed with the build's key and published.
  const newer = '1.4.0';
  const newerSetup = join(work, `zelvo-${newer}-setup.exe`);
  execFileSync('makensis', ['-V1', `-DVERSION=${newer}`, `-DOUTFILE=${newerSetup}`, '-XSetCompressor /FINAL zlib',
    join(winBuild, 'installer', 'zelvo.nsi')], { cwd: join(winBuild, 'installer'), stdio: 'pipe' });
  execFileSync('minisign', ['-S', '-s', join(devKey, 'zelvo-dev.key'), '-m', newerSetup, '-t', `version:${newer}`], { stdio: 'ignore' });

  const data = join(work, 'server');
  const server = spawn(join(nativeBuild, 'bin', 'zelvo-server'), ['--listen', '127.0.0.1:0', '--data-dir', data, '--access-log', 'off'],
    { stdio: ['ignore', 'pipe', 'pipe'] });
  try {
    const origin = await new Promise((ok, fail) => {
      let out = '';
      server.stdout.on('data', (d) => {
        out += d;
        const m = out.match(/listening on (http:\/\/[0-9.:]+)/);
        if (m) ok(m[1]);
      });
      server.on('exit', () => fail(new Error(`zelvo-server ended: ${out}`)));
    });
    execFileSync(join(nativeBuild, 'bin', 'zelvo-server'), ['publish-release', '--data-dir', data, '--package', newerSetup,
      '--base-url', origin, '--target', 'windows', '--arch', 'x86_64', '--installer', 'nsis', '--notes', 'Faster maps'], { stdio: 'pipe' });

    const publicKey = readFileSync(join(devKey, 'zelvo-dev.pub')).toString('base64');
    const r = await run(join(bin, 'zelvo-update-probe.exe'), [origin, publicKey, version]);
    assert.equal(r.code, 0, r.stdout + r.stderr);
    assert.match(r.stdout, new RegExp(`offer .*"version":"${newer.replace(/\./g, '\\.')}"`));
    assert.match(r.stdout, /event \{"data":\{"contentLength":\d+\},"event":"Started"\}/);
    assert.match(r.stdout, /event \{"event":"Finished"\}/);
    assert.match(r.stdout, /before-exit hook/);
    assert.match(r.stderr, /Executing updater .*Zelvo-1\.4\.0-installer\.exe with parameters: \/P \/R \/UPDATE \/ARGS/);
    // The installer runs on after the probe has exited; it ends, and starts the new version, on its own.
    await eventually(() => registryValue(uninstallKey, 'DisplayVersion') === newer, `version ${newer} to be installed`);
    assert.deepEqual(readFileSync(join(installDir, 'zelvo.exe')), readFileSync(join(bin, 'zelvo.exe')));
  } finally {
    server.kill('SIGTERM');
  }
});
