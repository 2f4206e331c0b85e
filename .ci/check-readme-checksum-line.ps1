# Runs the README's PowerShell line that checks a download (its one
# ```powershell block) as a user does: in a folder of downloads that holds
# SHA256SUMS and the zip as a browser may save it, "... (1).zip". The line
# must say ZGODNA for that zip, and NIEZGODNA once one byte of it changes.
# Usage: pwsh .ci/check-readme-checksum-line.ps1 FOLDER
#   (FOLDER: the release's files with their SHA256SUMS, from .ci/write-checksums)
param([Parameter(Mandatory)][string]$Folder)
$ErrorActionPreference = 'Stop'

$readme = Get-Content -Raw -Encoding utf8 (Join-Path $PSScriptRoot '..' 'README.md')
$blocks = [regex]::Matches($readme, '(?m)^```powershell\r?\n(.*)\r?\n```')
if ($blocks.Count -ne 1) { throw "README.md has $($blocks.Count) powershell blocks, not one" }
$line = $blocks[0].Groups[1].Value

$zip = Get-Item (Join-Path $Folder '*-windows-x86_64.zip')
$downloads = New-Item -ItemType Directory (Join-Path ([IO.Path]::GetTempPath()) ([guid]::NewGuid()))
Copy-Item (Join-Path $Folder 'SHA256SUMS') $downloads
$saved = Join-Path $downloads "$($zip.BaseName) (1).zip"
Copy-Item -LiteralPath $zip.FullName $saved

Push-Location $downloads
try {
    $answer = Invoke-Expression $line | Out-String
    Write-Output $answer
    if ($answer -notmatch [regex]::Escape("$($zip.BaseName) (1).zip: ZGODNA")) {
        throw "for the zip as downloaded it said: $answer"
    }
    $bytes = [IO.File]::ReadAllBytes($saved)
    $bytes[100] = $bytes[100] -bxor 1
    [IO.File]::WriteAllBytes($saved, $bytes)
    $answer = Invoke-Expression $line | Out-String
    Write-Output $answer
    if ($answer -notmatch [regex]::Escape("$($zip.BaseName) (1).zip: NIEZGODNA")) {
        throw "for a zip with one byte changed it said: $answer"
    }
} finally {
    Pop-Location
}
"the README's line says ZGODNA for the zip as downloaded, and NIEZGODNA for a changed one"
