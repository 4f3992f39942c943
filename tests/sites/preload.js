// Loaded into the driver through NODE_OPTIONS. It leads every host name to the stand-in server, both for the browser
// and for the driver's own requests, so the program under test needs no hook and nothing leaves loopback.
const childProcess = require('child_process');
const net = require('net');

const { STAND_IN_HTTPS_PORT: httpsPort, STAND_IN_HTTP_PORT: httpPort, STAND_IN_HEADLESS: headless } = process.env;

for (const name of Object.keys(process.env)) {
  if (/_proxy$/i.test(name)) delete process.env[name];
}

const browserFlags = [
  '--no-proxy-server',
  '--disable-quic',
  '--disable-gpu',
  '--ignore-certificate-errors',
  `--host-resolver-rules=MAP *:443 127.0.0.1:${httpsPort}, MAP *:80 127.0.0.1:${httpPort}, MAP * ~NOTFOUND, EXCLUDE 127.0.0.1`,
  ...(headless ? ['--headless'] : []),
];
const spawn = childProcess.spawn;
childProcess.spawn = (file, args, options) => spawn(file, [...args, ...browserFlags], options);

const connect = net.Socket.prototype.connect;
net.Socket.prototype.connect = function (...args) {
  const target = Array.isArray(args[0]) ? args[0][0] : args[0];
  if (target.host && target.host !== '127.0.0.1') {
    Object.assign(target, { host: '127.0.0.1', port: Number(target.port) === 443 ? httpsPort : httpPort });
  }
  return connect.apply(this, args);
};
