# Runs the README's PowerShell line that checks a download (its one
# ```powershell block) as a user does, in a folder of downloads, once for each
# case that it must tell apart, and fails unless it gives each case's answer
# and leaves the folder as it was:
#   the zip as a browser may save it, "... (1).zip", and SHA256SUMS: ZGODNA;
#   the same as Firefox saves it, "...(1).zip": ZGODNA;
#   the zip under its own name, and SHA256SUMS saved as "SHA256SUMS (1)": ZGODNA;
#   GitHub's "Source code (zip)" download beside the zip: ignored, ZGODNA;
#   the zip with one byte changed: NIEZGODNA;
#   no SHA256SUMS: BRAK SUMY;
#   an older version's SHA256SUMS, which lists another zip: BRAK SUMY;
#   an older version's zip beside this SHA256SUMS: BRAK SUMY;
#   no zip of the program, only SHA256SUMS: the line that says so, and so
#   with only GitHub's source download beside SHA256SUMS.
# Keeps to what Windows PowerShell 5.1 has, which users open from File
# Explorer; the hosted Windows job runs it there and in PowerShell 7.
# Usage: powershell -File .ci/readme/check-checksum-line.ps1 FOLDER
#   (FOLDER: the release's files with their SHA256SUMS, from .ci/release/write-checksums)
param([Parameter(Mandatory = $true)][string]$Folder)
$ErrorActionPreference = 'Stop'

# The README at the top of the tree, two folders above this script.
$top = Split-Path -Parent (Split-Path -Parent $PSScriptRoot)
$readme = Get-Content -Raw -Encoding UTF8 (Join-Path $top 'README.md')
$blocks = [regex]::Matches($readme, '(?m)^```powershell\r?\n(.*)\r?\n```')
if ($blocks.Count -ne 1) { throw "README.md has $($blocks.Count) powershell blocks, not one" }
# In a scope of its own, as a pasted line has: its variables do not touch these.
$line = [scriptblock]::Create($blocks[0].Groups[1].Value)

$zip = Get-Item (Join-Path $Folder '*-windows-x86_64.zip')
$sums = Join-Path $Folder 'SHA256SUMS'
$zipName = $zip.Name
$savedName = "$($zip.BaseName) (1).zip"
$firefoxName = "$($zip.BaseName)(1).zip"
$olderZipName = $zipName -replace '-[0-9.]+-windows', '-0.9.0-windows'
# GitHub names a release's "Source code (zip)" after the repository and the
# tag without its "v": sortowanie-przez-wstawianie-1.0.0.zip.
$sourceName = $zipName -replace '-windows-x86_64\.zip$', '.zip'
$noSum = 'BRAK SUMY - pobierz SHA256SUMS z tego samego wydania / NO SUM - download SHA256SUMS from the same release'
$noZip = 'Brak archiwum programu w tym folderze / No zip of the program in this folder'

# The folder's files, their sizes, times and contents, to see that the line
# changed nothing.
function Get-State([string]$Path) {
    Get-ChildItem -LiteralPath $Path -Force | Sort-Object Name | ForEach-Object {
        "$($_.Name) $($_.Length) $($_.LastWriteTimeUtc.Ticks) $((Get-FileHash -LiteralPath $_.FullName -Algorithm SHA256).Hash)"
    } | Out-String
}

$cases = @(
    @{ Name = 'the zip as a browser saves a second copy'; Zip = $savedName; Sums = 'SHA256SUMS'
       Expected = "$savedName`: ZGODNA / MATCHES" },
    @{ Name = 'the zip as Firefox saves a second copy'; Zip = $firefoxName; Sums = 'SHA256SUMS'
       Expected = "$firefoxName`: ZGODNA / MATCHES" },
    @{ Name = 'SHA256SUMS saved as a second copy'; Zip = $zipName; Sums = 'SHA256SUMS (1)'
       Expected = "$zipName`: ZGODNA / MATCHES" },
    @{ Name = "GitHub's source download beside the zip"; Zip = $zipName; Sums = 'SHA256SUMS'; Source = $true
       Expected = "$zipName`: ZGODNA / MATCHES" },
    @{ Name = 'the zip with one byte changed'; Zip = $savedName; Sums = 'SHA256SUMS'; Change = $true
       Expected = "$savedName`: NIEZGODNA / DOES NOT MATCH" },
    @{ Name = 'no SHA256SUMS'; Zip = $zipName; Sums = $null
       Expected = "$zipName`: $noSum" },
    @{ Name = "an older version's SHA256SUMS"; Zip = $zipName; Sums = 'SHA256SUMS'; Older = $true
       Expected = "$zipName`: $noSum" },
    @{ Name = "an older version's zip beside this SHA256SUMS"; Zip = $olderZipName; Sums = 'SHA256SUMS'
       Expected = "$olderZipName`: $noSum" },
    @{ Name = 'no zip of the program'; Zip = $null; Sums = 'SHA256SUMS'
       Expected = $noZip },
    @{ Name = "only GitHub's source download"; Zip = $null; Sums = 'SHA256SUMS'; Source = $true
       Expected = $noZip }
)

foreach ($case in $cases) {
    $downloads = (New-Item -ItemType Directory (Join-Path ([IO.Path]::GetTempPath()) ([guid]::NewGuid()))).FullName
    try {
        if ($case.Sums) {
            $copy = Join-Path $downloads $case.Sums
            if ($case.Older) {
                # What an older release's SHA256SUMS lists: its own zip, not this one.
                $older = (Get-Content -LiteralPath $sums) -replace [regex]::Escape($zipName), ($zipName -replace '-[0-9.]+-windows', '-0.9.0-windows')
                Set-Content -LiteralPath $copy -Value $older -Encoding Ascii
            } else {
                Copy-Item -LiteralPath $sums $copy
            }
        }
        if ($case.Source) {
            Set-Content -LiteralPath (Join-Path $downloads $sourceName) -Value 'the source, not the program' -Encoding Ascii
        }
        if ($case.Zip) {
            $saved = Join-Path $downloads $case.Zip
            Copy-Item -LiteralPath $zip.FullName $saved
            if ($case.Change) {
                $bytes = [IO.File]::ReadAllBytes($saved)
                $bytes[100] = $bytes[100] -bxor 1
                [IO.File]::WriteAllBytes($saved, $bytes)
            }
        }
        $before = Get-State $downloads
        Push-Location $downloads
        try {
            $answer = (& $line | Out-String).Trim()
        } finally {
            Pop-Location
        }
        Write-Output "$($case.Name): $answer"
        if ($answer -cne $case.Expected) {
            throw "for $($case.Name) it said:`n$answer`nnot:`n$($case.Expected)"
        }
        if ((Get-State $downloads) -cne $before) {
            throw "for $($case.Name) it changed the folder"
        }
    } finally {
        Remove-Item -LiteralPath $downloads -Recurse -Force
    }
}
"the README's line gives each case its answer, and changes nothing in the folder ($($PSVersionTable.PSEdition) $($PSVersionTable.PSVersion))"
