// The page's server as a real one should serve the page: compressed where the browser takes it,
// versioned addresses kept a year only when their hash names the bytes served, everything else
// revalidated by its ETag, and nothing outside its folder.
import assert from 'node:assert/strict';
import {createHash} from 'node:crypto';
import {mkdtempSync, rmSync, writeFileSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {after, before, test} from 'node:test';

import {startServer} from '../../platform/web/Serve.mjs';

let folder;
let server;
let address;
const wasm = Buffer.alloc(50000, 7);
const version = createHash('sha256').update(wasm).digest('hex').slice(0, 16);

before(async () => {
  folder = mkdtempSync(join(tmpdir(), 'ringroad-serve-test-'));
  writeFileSync(join(folder, 'ringroad.wasm'), wasm);
  writeFileSync(join(folder, 'index.html'), '<!doctype html><title>Ringroad</title>');
  writeFileSync(join(folder, 'icon-192.png'), Buffer.alloc(300, 1));
  ({server, address} = await startServer({'/': folder}));
});

after(() => {
  server?.close();
  rmSync(folder, {recursive: true, force: true});
});

test('files are compressed as the browser asks, and kept only as long as fits', async () => {
  const cases = [
    // address, accept-encoding, status, content-encoding, cache-control
    [`ringroad.wasm?v=${version}`, 'gzip, deflate, br', 200, 'br', /immutable/],
    [`ringroad.wasm?v=${version}`, 'gzip', 200, 'gzip', /immutable/],
    [`ringroad.wasm?v=0123456789abcdef`, 'br', 200, 'br', /^no-cache$/],
    ['ringroad.wasm?v=', 'br', 200, 'br', /^no-cache$/],
    ['ringroad.wasm', '', 200, undefined, /^no-cache$/],
    ['', 'br', 200, 'br', /^no-cache$/],
    ['icon-192.png', 'br', 200, undefined, /^no-cache$/],
    ['..%2f..%2fetc%2fpasswd', 'br', 404, undefined, null],
    ['%E0%A4%A', 'br', 400, undefined, null],
  ];
  for (const [where, accepted, status, encoding, caching] of cases) {
    const response = await fetch(address + where, {headers: {'accept-encoding': accepted}});
    assert.equal(response.status, status, where);
    assert.equal(response.headers.get('content-encoding') ?? undefined, encoding, where);
    if (caching) {
      assert.match(response.headers.get('cache-control'), caching, where);
    }
    if (where.startsWith('ringroad.wasm')) {
      // Node's fetch decodes what it was sent, as a browser does.
      assert.ok(Buffer.from(await response.arrayBuffer()).equals(wasm), where);
    }
  }
});

test('a file asked again with its ETag is not sent again', async () => {
  const first = await fetch(address, {headers: {'accept-encoding': 'br'}});
  const tag = first.headers.get('etag');
  assert.ok(tag);
  const again = await fetch(address, {headers: {'accept-encoding': 'br', 'if-none-match': tag}});
  assert.equal(again.status, 304);
  const otherEncoding = await fetch(address, {headers: {'accept-encoding': 'gzip',
                                                        'if-none-match': tag}});
  assert.equal(otherEncoding.status, 200);
});
