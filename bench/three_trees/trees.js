// The renderer's trees scene (app/bench/TreesScene.cpp) drawn by three.js, for
// bench/three_trees/run.py: 1280x720, camera at (0, 6, 0) pitched 15 degrees down, a 600 m
// ground, the sun with a 1024-texel shadow map out to 72 m, linear fog to 500 m, and K copies
// of tree.json's tree as one instanced draw. Our world is left-handed with +z ahead; three.js
// looks down -z, so z is mirrored (and each triangle's winding turned back to the front).
// Set close to our work per pixel, as the Godot anchor's "matched" mode is: diffuse (Lambert)
// materials and one shadow-map fetch a pixel (three.js's basic shadow map); `?look=default`
// takes three.js's own defaults instead (physically based materials, five filtered fetches).
// `?k=K` trees, `?msaa=0` without multisampling. Each frame is timed to the end of the GPU's
// work by a one-pixel read; after 20 warm frames, 120 timed ones go to window.threeBench.
import * as THREE from 'three';

const WIDTH = 1280, HEIGHT = 720, WARM = 20, TIMED = 120;
const query = new URLSearchParams(location.search);
const copies = Math.max(0, parseInt(query.get('k') || '0', 10) || 0);
const msaa = query.get('msaa') !== '0';
const matched = query.get('look') !== 'default';
function material(options) {
  return matched ? new THREE.MeshLambertMaterial(options)
                 : new THREE.MeshStandardMaterial(Object.assign({roughness: 1, metalness: 0}, options));
}

const renderer = new THREE.WebGLRenderer({antialias: msaa, alpha: false});
renderer.setPixelRatio(1);
renderer.setSize(WIDTH, HEIGHT);
renderer.shadowMap.enabled = true;
renderer.shadowMap.type = matched ? THREE.BasicShadowMap : THREE.PCFShadowMap;
document.body.appendChild(renderer.domElement);

const scene = new THREE.Scene();
scene.background = new THREE.Color(0.45, 0.65, 0.9);
scene.fog = new THREE.Fog(new THREE.Color(0.7, 0.72, 0.75), 0, 500);
scene.add(new THREE.AmbientLight(new THREE.Color(0.8, 0.8, 0.8), 0.6));

const camera = new THREE.PerspectiveCamera(60, WIDTH / HEIGHT, 0.3, 1000);
camera.position.set(0, 6, 0);
camera.rotation.x = THREE.MathUtils.degToRad(-15);

// The sun turned -50 degrees about x, then 30 about y; its shadow box covers the first 72 m
// of the view.
const sun = new THREE.DirectionalLight(0xffffff, 1);
const toward = new THREE.Vector3(0, 0, -1)
    .applyEuler(new THREE.Euler(THREE.MathUtils.degToRad(-50), THREE.MathUtils.degToRad(30), 0, 'YXZ'));
const middle = new THREE.Vector3(0, 0, -36);
sun.target.position.copy(middle);
sun.position.copy(middle).addScaledVector(toward, -100);
sun.castShadow = true;
sun.shadow.mapSize.set(1024, 1024);
Object.assign(sun.shadow.camera, {left: -45, right: 45, top: 45, bottom: -45, near: 1, far: 200});
scene.add(sun, sun.target);

const ground = new THREE.Mesh(new THREE.PlaneGeometry(600, 600, 7, 7),
                              material({color: new THREE.Color(0.3, 0.6, 0.25)}));
ground.rotation.x = -Math.PI / 2;
ground.position.set(0, -0.01, -100);
ground.receiveShadow = true;
scene.add(ground);

function treeGeometry(d) {
  const p = Float32Array.from(d.positions), n = Float32Array.from(d.normals);
  for (let i = 2; i < p.length; i += 3) { p[i] = -p[i]; n[i] = -n[i]; }
  const index = Uint32Array.from(d.indices);
  for (let i = 0; i + 2 < index.length; i += 3) {
    const t = index[i + 1]; index[i + 1] = index[i + 2]; index[i + 2] = t;
  }
  const g = new THREE.BufferGeometry();
  g.setAttribute('position', new THREE.BufferAttribute(p, 3));
  g.setAttribute('normal', new THREE.BufferAttribute(n, 3));
  g.setAttribute('color', new THREE.BufferAttribute(Float32Array.from(d.colors), 3));
  g.setIndex(new THREE.BufferAttribute(index, 1));
  return g;
}

async function build() {
  if (copies === 0) return;
  const d = await (await fetch('tree.json')).json();
  const trees = new THREE.InstancedMesh(
      treeGeometry(d), material({vertexColors: true}),
      copies);
  const place = new THREE.Matrix4();
  for (let i = 0; i < copies; ++i)
    trees.setMatrixAt(i, place.makeTranslation(-24 + 12 * (i % 5), 0, -(20 + 15 * Math.floor(i / 5))));
  trees.castShadow = trees.receiveShadow = true;
  scene.add(trees);
}

build().then(function() {
  const gl = renderer.getContext(), pixel = new Uint8Array(4), frames = [];
  let warm = 0;
  function frame() {
    const start = performance.now();
    renderer.render(scene, camera);
    gl.readPixels(0, 0, 1, 1, gl.RGBA, gl.UNSIGNED_BYTE, pixel);
    const took = performance.now() - start;
    if (warm < WARM) ++warm;
    else frames.push(took);
    if (frames.length < TIMED) { requestAnimationFrame(frame); return; }
    const debug = gl.getExtension('WEBGL_debug_renderer_info');
    window.threeBench = {copies: copies, frames: frames, triangles: renderer.info.render.triangles,
                         draws: renderer.info.render.calls,
                         renderer: gl.getParameter(debug ? debug.UNMASKED_RENDERER_WEBGL : gl.RENDERER),
                         three: THREE.REVISION};
  }
  requestAnimationFrame(frame);
});
