#!/usr/bin/env bash
# Enciphers the sample launcher as a device build ships it: the packed-data signature followed
# by the script in 117-byte pieces, each RSA-enciphered (PKCS#1 v1.5) with the sample's public
# key. The key pair is the sample's own (a test value, made once with --new-key); the client
# reads the private key's XML key-value text through the deployment's "scriptKeyFile".
# Needs openssl and python3.
set -eu
cd "$(dirname "$0")"
keys=launcher/keys
if [ "${1:-}" = "--new-key" ]; then
  mkdir -p "$keys"
  openssl genrsa -out "$keys/sample-launcher-key.pem" 1024 2>/dev/null
  openssl rsa -in "$keys/sample-launcher-key.pem" -text -noout | python3 -c '
import base64, re, sys
text = sys.stdin.read()
def number(label):
    block = re.search(label + r":\s*\n((?:\s+[0-9a-f:]+\n)+)", text).group(1)
    raw = bytes.fromhex(re.sub(r"[\s:]", "", block))
    return base64.b64encode(raw.lstrip(b"\0")).decode()
exponent = int(re.search(r"publicExponent: (\d+)", text).group(1))
e = base64.b64encode(exponent.to_bytes((exponent.bit_length() + 7) // 8, "big")).decode()
parts = [("Modulus", number("modulus")), ("Exponent", e), ("P", number("prime1")),
         ("Q", number("prime2")), ("DP", number("exponent1")), ("DQ", number("exponent2")),
         ("InverseQ", number("coefficient")), ("D", number("privateExponent"))]
sys.stdout.write("<RSAKeyValue>" + "".join("<%s>%s</%s>" % (n, v, n) for n, v in parts) + "</RSAKeyValue>")
' > game/keys/sample-launcher-key.xml
fi
out=game/StreamingAssets/Lua/Launcher.lua.bytes
work=$(mktemp -d)
trap 'rm -r "$work"' EXIT
openssl rsa -in "$keys/sample-launcher-key.pem" -pubout -out "$work/public.pem" 2>/dev/null
printf 'BreltFS\000\000\000\000\0065.x.x\0002018.2.14f1\000' > "$work/out"
split -b 117 -a 3 launcher/Launcher.lua "$work/piece."
for piece in "$work"/piece.*; do
  openssl pkeyutl -encrypt -pubin -inkey "$work/public.pem" -pkeyopt rsa_padding_mode:pkcs1 \
    -in "$piece" >> "$work/out"
done
mv "$work/out" "$out"
echo "wrote $out"
