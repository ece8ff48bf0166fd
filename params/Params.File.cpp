#include "Params.File.h"

#include "Controller.Models.h"

#include <QDir>

const QString ParamsFileRejectedText = QStringLiteral(
    "O Arquivo salvo é de uma versão diferente de software e não poderá ser carregado neste controlador.");

TParamsFileHeader ParamsFileHeaderOf(const TController_Version& Version) {
    if (!Version.IsExtendedIdentification())
        return TParamsFileHeader::Short;
    if (Version.Check_Version_that_included_fuel(Version.GetRegister(2)))
        return TParamsFileHeader::Extended;
    return TParamsFileHeader::None;
}

int ParamsFileHeaderWords(TParamsFileHeader Header) {
    switch (Header) {
    case TParamsFileHeader::Extended:
        return 3;
    case TParamsFileHeader::Short:
        return 2;
    case TParamsFileHeader::None:
        break;
    }
    return 0;
}

QByteArray BuildParamsFile(const TController_Version& Version, TProductCode Product,
                           std::uint16_t Serial_Number, std::span<const std::uint16_t> Parameters) {
    std::vector<std::uint16_t> Words;
    switch (ParamsFileHeaderOf(Version)) {
    case TParamsFileHeader::Extended:
        Words = {ParamsFileMark, Product, Version.GetRegister(2)};
        break;
    case TParamsFileHeader::Short:
        Words = {Product, Serial_Number};
        break;
    case TParamsFileHeader::None:
        break;
    }
    Words.insert(Words.end(), Parameters.begin(), Parameters.end());
    QByteArray Bytes;
    Bytes.reserve(static_cast<qsizetype>(Words.size() * 2));
    for (std::uint16_t Word : Words) {
        Bytes.append(static_cast<char>(Word & 0xFF));
        Bytes.append(static_cast<char>(Word >> 8));
    }
    return Bytes;
}

std::optional<std::vector<std::uint16_t>> ReadParamsFile(const QByteArray& Bytes,
                                                         const TController_Version& Version,
                                                         TProductCode Product, std::size_t ParameterCount) {
    const TParamsFileHeader Header = ParamsFileHeaderOf(Version);
    const std::size_t HeaderWords = static_cast<std::size_t>(ParamsFileHeaderWords(Header));
    const std::size_t WordCount = static_cast<std::size_t>(Bytes.size()) / 2;
    if (WordCount < HeaderWords + ParameterCount)
        return std::nullopt;
    // Without a header nothing tells a file apart but its length, so it must be exact.
    if (Header == TParamsFileHeader::None && static_cast<std::size_t>(Bytes.size()) != 2 * ParameterCount)
        return std::nullopt;

    const auto Word = [&Bytes](std::size_t Index) {
        const auto Low = static_cast<std::uint8_t>(Bytes[static_cast<qsizetype>(2 * Index)]);
        const auto High = static_cast<std::uint8_t>(Bytes[static_cast<qsizetype>(2 * Index + 1)]);
        return static_cast<std::uint16_t>(Low | (High << 8));
    };
    switch (Header) {
    case TParamsFileHeader::Extended:
        if (Word(0) != ParamsFileMark || Word(1) != Product ||
            !Version.Check_Version_that_included_fuel(Word(2)))
            return std::nullopt;
        break;
    case TParamsFileHeader::Short:
        if (Word(0) != Product)
            return std::nullopt;
        break;
    case TParamsFileHeader::None:
        if (ParameterCount > 0 && Word(0) == ParamsFileMark)
            return std::nullopt;
        break;
    }
    std::vector<std::uint16_t> Parameters(ParameterCount);
    for (std::size_t I = 0; I < ParameterCount; ++I)
        Parameters[I] = Word(HeaderWords + I);
    return Parameters;
}

TParamsFileType ParamsFileTypeOf(TProductCode Product) {
    const TParamsFileNames& Names = ModelOf(Product).File;
    return TParamsFileType{QString::fromUtf8(Names.SaveFilter), QString::fromUtf8(Names.OpenFilter),
                           QString::fromUtf8(Names.Extension)};
}

QString ParamsDefaultFolder(const QString& Documents, TProductCode Product) {
    const QString Folder = QDir(Documents).filePath(QStringLiteral("Zelk/Telvaro/") +
                                                    ParamsFileTypeOf(Product).Extension.toUpper());
    return QDir::cleanPath(Folder) + QLatin1Char('/');
}
