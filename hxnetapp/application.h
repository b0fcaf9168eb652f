// The node application record: every answer of the questionnaire, exactly as typed.
#pragma once
#include <cstddef>
#include <string>

namespace hx {

struct NodeApplication {
  std::string bbsName;
  std::string bbsPhone;
  std::string sysopName;
  std::string voicePhone;
  std::string street;
  std::string city;
  std::string state;
  std::string zip;
  std::string birthdate;
  std::string referredBy;
  std::string knownNodeNumber;
  std::string modemType;
  std::string modemFlags;
  std::string maxBaud;
  char crashMail = ' ';
  char listedOnly = ' ';
  char mailOnly = ' ';
  std::string tosser;
  std::string hardDrive;
  std::string drives;
  std::string bbsSoftware;
  std::string mailerFlag;
  std::string mailerName;
  bool errorFlag = false;
  char correctionKey = ' ';
};

// Field lengths: answers are cut to these.
constexpr std::size_t kNameLength = 60;
constexpr std::size_t kPhoneLength = 20;
constexpr std::size_t kStateLength = 2;
constexpr std::size_t kZipLength = 10;
constexpr std::size_t kBirthdateLength = 20;

// The texts that replace a wrong answer.
constexpr char kPhoneError[] = "**  Error  **";
constexpr char kCityError[] = "***  ERROR  ***";
constexpr char kBirthdateError[] = "***  ERROR  ***";
constexpr char kZipError[] = "** ERROR **";
constexpr char kStateError[] = "**";
constexpr char kInputError[] = "***  Error in Input, Please Correct  ***";
constexpr char kChoiceError = '*';

}  // namespace hx
